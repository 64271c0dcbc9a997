// A message on a native channel, as the desktop host or the web page program sends it: a
// value, a method call or a reply envelope in the standard codec.

#include "fuzz_input.h"
#include "platform/channels/standard_message_codec.h"
#include "platform/channels/standard_method_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantoro;
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const Result<QVariant> value = StandardMessageCodec::decode(bytes);
    // Whatever decodes also encodes, so a reply never fails on a value the app was sent.
    if (value.ok() && !StandardMessageCodec::encode(value.value()).ok())
        __builtin_trap();
    static_cast<void>(StandardMethodCodec::decodeMethodCall(bytes));
    static_cast<void>(StandardMethodCodec::decodeEnvelope(bytes));
    return 0;
}
