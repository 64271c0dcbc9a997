/*
 * Parses a pairing text strictly for the wanted purpose and returns the address the parsed result
 * gives, not the input text, or else the parser's failure.
 */
#include "canonical_pairing_address.h"

#include "platform/pc_relay/pc_relay_pairing_info.h"

namespace vantoro {

Result<QString> readCanonicalPairingAddress(const QString& text, PcRelayPurpose purpose)
{
    // Every purpose other than interview maps to writtenTest.
    const PcRelayWirePurpose expected
        = purpose == PcRelayPurpose::interview ? PcRelayWirePurpose::interview : PcRelayWirePurpose::writtenTest;
    const Result<PcRelayPairingInfo> pairing = PcRelayPairingInfo::parseSecure(text, expected);
    if (pairing.error())
        return Error{pairing.failure()};
    return Ok{pairing.value().pairingAddress()};
}

} // namespace vantoro
