#pragma once

#include "platform/pc_relay/pc_relay_purpose.h"
#include "utils/result.h"

#include <QString>

#include <functional>

namespace vantoro {

// Reads a pairing address of one purpose strictly: its canonical form, or why it is refused.
using PairingAddressReader = std::function<Result<QString>(const QString& text, PcRelayPurpose purpose)>;

// What `reader` makes of `text`; no reader refuses every text.
[[nodiscard]] Result<QString> readPairingAddress(const PairingAddressReader& reader, const QString& text,
                                                 PcRelayPurpose purpose);

} // namespace vantoro
