#pragma once

#include "utils/result.h"

#include <QString>

namespace vantoro {

// Which relay hosts and ports are acceptable. Loopback is for pairing both editions on one
// machine (VANTORO_RELAY_LOOPBACK=1) and for tests.
struct PcRelayHostRules {
    bool loopbackAllowed = false;

    [[nodiscard]] static PcRelayHostRules fromEnvironment();

    // A format `Error` with the host or the port message, else `Ok`.
    [[nodiscard]] Result<void> validate(const QString& host, int port) const;
};

} // namespace vantoro
