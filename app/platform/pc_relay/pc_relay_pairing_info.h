#pragma once

#include "platform/pc_relay/pc_relay_host_rules.h"
#include "platform/pc_relay/pc_relay_wire_types.h"
#include "utils/result.h"

#include <QString>
#include <QUrl>

namespace vantoro {

// One desktop relay endpoint as a phone reaches it: where, what for, the pairing token and the
// pin of the desktop's certificate. Both are secrets: the text forms below are for the QR code
// and the copied address only, never for logs or error texts.
struct PcRelayPairingInfo {
    QString host{};
    int port = 0;
    int protocolVersion = 1;
    PcRelayWirePurpose purpose = PcRelayWirePurpose::interview;
    QString token{};
    // Base64url SHA-256 of the desktop's certificate, without padding.
    QString certificatePin{};

    // "wss://" host ":" port "/".
    [[nodiscard]] QUrl webSocketUri() const;
    // The web socket address with v, purpose, token and pin, in that order.
    [[nodiscard]] QString pairingAddress() const;

    // The strict reader of a pairing address for `expected`: only the canonical form that
    // `pairingAddress` writes passes; a format `Error` with a fixed message otherwise.
    [[nodiscard]] static Result<PcRelayPairingInfo> parseSecure(const QString& text, PcRelayWirePurpose expected,
                                                                PcRelayHostRules rules = PcRelayHostRules::fromEnvironment());

    friend bool operator==(const PcRelayPairingInfo&, const PcRelayPairingInfo&) = default;
};

} // namespace vantoro
