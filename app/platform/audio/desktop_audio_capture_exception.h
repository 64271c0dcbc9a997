#pragma once

#include "platform/audio/desktop_audio_capture_source.h"
#include "utils/coded_exception.h"

#include <optional>

namespace vantoro {

// A failure of the desktop capture; `message` is shown to the user.
class DesktopAudioCaptureException final : public CodedException {
public:
    DesktopAudioCaptureException(QString code, QString message, std::optional<DesktopAudioCaptureSource> source = {});

    [[nodiscard]] std::optional<DesktopAudioCaptureSource> source() const { return m_source; }

private:
    std::optional<DesktopAudioCaptureSource> m_source;
};

} // namespace vantoro
