#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace vantoro {

inline namespace pc_relay_wire_types {
Q_NAMESPACE

// What a relay endpoint serves; each purpose is tied to one protocol version.
enum class PcRelayWirePurpose {
    interview,
    writtenTest,
};

// Which of the desktop's sounds an audio frame carries.
enum class PcRelayAudioType {
    system,
    microphone,
};

// The phone's requests, both answered with one capture of the desktop's primary display.
enum class PcRelayCommandType {
    screenshot,
    recognize,
};
Q_ENUM_NS(PcRelayWirePurpose)
Q_ENUM_NS(PcRelayAudioType)
Q_ENUM_NS(PcRelayCommandType)
} // namespace pc_relay_wire_types

[[nodiscard]] QString wireValue(PcRelayWirePurpose purpose);
[[nodiscard]] QString wireType(PcRelayAudioType type);
[[nodiscard]] QString action(PcRelayCommandType type);

// The protocol version a purpose speaks.
[[nodiscard]] int protocolVersion(PcRelayWirePurpose purpose);

[[nodiscard]] std::optional<PcRelayWirePurpose> pcRelayWirePurposeFromWireValue(const QString& text);
[[nodiscard]] std::optional<PcRelayAudioType> pcRelayAudioTypeFromWireType(const QString& text);
[[nodiscard]] std::optional<PcRelayCommandType> pcRelayCommandTypeFromAction(const QString& text);

} // namespace vantoro
