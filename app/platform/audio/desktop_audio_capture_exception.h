#pragma once

#include "platform/audio/desktop_audio_capture_source.h"
#include "utils/exception.h"

#include <optional>

namespace vantoro {

// A failure of the desktop capture; `message` is shown to the user.
class DesktopAudioCaptureException final : public Exception {
public:
    DesktopAudioCaptureException(QString code, QString message,
                                 std::optional<DesktopAudioCaptureSource> source = std::nullopt);

    [[nodiscard]] const QString& code() const { return m_code; }
    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] std::optional<DesktopAudioCaptureSource> source() const { return m_source; }
    [[nodiscard]] QString toString() const override;

private:
    QString m_code;
    QString m_message;
    std::optional<DesktopAudioCaptureSource> m_source;
};

} // namespace vantoro
