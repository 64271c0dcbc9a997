#pragma once

#include <QString>

namespace vantoro {

// The pairing address without its token and pin: scheme, host and port, for showing on screen.
[[nodiscard]] QString redactedPairingAddress(const QString& address);

} // namespace vantoro
