/*
 * Puts one guard in front of the reader: calling an empty std::function would throw, so that case
 * becomes a failure result.
 */
#include "ui/written_test/pairing_scanner/pairing_address_reader.h"

#include "utils/general_exception.h"

namespace vantoro {

Result<QString> readPairingAddress(const PairingAddressReader& reader, const QString& text, PcRelayPurpose purpose)
{
    if (!reader)
        return Error{makeFailure<GeneralException>(u"no pairing address reader"_qs)};
    return reader(text, purpose);
}

} // namespace vantoro
