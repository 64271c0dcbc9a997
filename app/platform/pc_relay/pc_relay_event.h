#pragma once

#include "platform/pc_relay/pc_relay_wire_types.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <variant>

namespace vantoro {

// The desktop accepted the phone's hello.
struct PcRelayReadyEvent {
    int protocolVersion = 0;
    PcRelayWirePurpose purpose = PcRelayWirePurpose::interview;
};

// The desktop took a screenshot request on.
struct PcRelayAckEvent {
};

struct PcRelayErrorEvent {
    QString code;
    QString message;
    std::optional<QString> requestId;
};

struct PcRelayScreenshotEvent {
    // Unscrambled Base64 of a PNG image.
    QString imageBase64;
    std::optional<QString> requestId;

    [[nodiscard]] QString dataUri() const { return u"data:image/png;base64,"_qs + imageBase64; }
};

struct PcRelayAudioEvent {
    PcRelayAudioType type = PcRelayAudioType::system;
    // Decrypted.
    QByteArray bytes;
};

// One frame the desktop sent, read.
using PcRelayEvent
    = std::variant<PcRelayReadyEvent, PcRelayAckEvent, PcRelayErrorEvent, PcRelayScreenshotEvent, PcRelayAudioEvent>;

} // namespace vantoro
