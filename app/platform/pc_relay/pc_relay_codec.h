#pragma once

#include "platform/pc_relay/pc_relay_event.h"
#include "platform/pc_relay/pc_relay_frame_settings.h"
#include "platform/pc_relay/pc_relay_pairing_info.h"
#include "utils/result.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace vantoro {

// Writes and reads the relay's JSON text frames. Holds only its settings; every call stands alone.
class PcRelayCodec {
public:
    explicit PcRelayCodec(PcRelayFrameSettings settings = {});

    // A format `Error` unless the info's version matches its purpose and it has a token.
    [[nodiscard]] Result<QString> encodeHello(const PcRelayPairingInfo& info) const;
    [[nodiscard]] QString encodeScreenshotRequest(const QString& requestId) const;
    [[nodiscard]] QString encodeReady(int protocolVersion, PcRelayWirePurpose purpose) const;
    [[nodiscard]] QString encodeAck(const QString& action, const QString& requestId) const;
    [[nodiscard]] QString encodeError(const QString& code, const QString& message,
                                      const std::optional<QString>& requestId = std::nullopt) const;
    [[nodiscard]] QString encodeScreenshotMessage(const QString& imageBase64, const std::optional<QString>& requestId,
                                                  const QString& type) const;
    [[nodiscard]] QString encodeAudioMessage(PcRelayAudioType type, const QByteArray& bytes) const;

    // None for a frame of an unknown or incomplete kind; an `Error` only for text that is not
    // JSON and for an audio frame whose Base64 or cipher text is damaged.
    [[nodiscard]] Result<std::optional<PcRelayEvent>> parseEvent(const QString& message) const;

    [[nodiscard]] QByteArray encryptAudio(const QByteArray& bytes) const;
    [[nodiscard]] Result<QByteArray> decryptAudio(const QByteArray& bytes) const;
    [[nodiscard]] QString shiftBase64Encode(const QString& text) const;
    [[nodiscard]] QString shiftBase64Decode(const QString& text) const;

private:
    PcRelayFrameSettings m_settings;
};

} // namespace vantoro
