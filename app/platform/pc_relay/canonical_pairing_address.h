#pragma once

#include "platform/pc_relay/pc_relay_purpose.h"
#include "utils/result.h"

#include <QString>

namespace vantoro {

// A scanned or pasted pairing address of `purpose` in its canonical form, through the strict
// reader; the reader's fixed message when it is refused.
[[nodiscard]] Result<QString> readCanonicalPairingAddress(const QString& text, PcRelayPurpose purpose);

} // namespace vantoro
