// A pairing address as a scanned QR code or a pasted text gives it.

#include "fuzz_input.h"
#include "platform/pc_relay/canonical_pairing_address.h"
#include "platform/pc_relay/pc_relay_pairing_info.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantoro;
    const QString text = fuzz::textOf(data, size);
    for (const PcRelayPurpose purpose : {PcRelayPurpose::interview, PcRelayPurpose::writtenTest})
        static_cast<void>(readCanonicalPairingAddress(text, purpose));
    const Result<PcRelayPairingInfo> parsed = PcRelayPairingInfo::parseSecure(
        text, PcRelayWirePurpose::interview, PcRelayHostRules{.loopbackAllowed = true});
    // Whatever the strict reader takes, it gives back as it was written.
    if (parsed.ok() && parsed.value().pairingAddress() != text.trimmed())
        __builtin_trap();
    return 0;
}
