#pragma once

#include "platform/pc_relay/pc_relay_pairing_info.h"

#include <QDateTime>
#include <QString>

namespace vantoro {

// A running relay server as a phone pairs with it.
struct PcRelayServerEndpoint {
    QString host{};
    int port = 0;
    int protocolVersion = 1;
    PcRelayWirePurpose purpose = PcRelayWirePurpose::interview;
    QString token{};
    QDateTime expiresAt{};
    QString certificatePin{};

    // host ":" port; carries no secret.
    [[nodiscard]] QString address() const { return host + u':' + QString::number(port); }
    [[nodiscard]] PcRelayPairingInfo pairingInfo() const
    {
        return {.host = host,
                .port = port,
                .protocolVersion = protocolVersion,
                .purpose = purpose,
                .token = token,
                .certificatePin = certificatePin};
    }
    // The secure pairing address: for the QR code and the copied address only.
    [[nodiscard]] QString pairingAddress() const { return pairingInfo().pairingAddress(); }

    friend bool operator==(const PcRelayServerEndpoint&, const PcRelayServerEndpoint&) = default;
};

} // namespace vantoro
