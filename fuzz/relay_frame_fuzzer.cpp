// A text frame of the desktop relay as a phone on the LAN sends it, and the audio payloads
// inside such frames.

#include "fuzz_input.h"
#include "platform/pc_relay/pc_relay_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const vantoro::PcRelayCodec codec;
    const QString text = vantoro::fuzz::textOf(data, size);
    static_cast<void>(codec.parseEvent(text));
    static_cast<void>(codec.shiftBase64Decode(text));
    static_cast<void>(codec.decryptAudio(vantoro::fuzz::bytesOf(data, size)));
    return 0;
}
