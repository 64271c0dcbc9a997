#include "platform/audio/desktop_audio_capture_exception.h"

namespace vantoro {

DesktopAudioCaptureException::DesktopAudioCaptureException(QString code, QString message,
                                                           std::optional<DesktopAudioCaptureSource> source)
    : m_code(std::move(code))
    , m_message(std::move(message))
    , m_source(source)
{
}

QString DesktopAudioCaptureException::toString() const
{
    return u"DesktopAudioCaptureException("_qs + m_code + u"): "_qs + m_message;
}

} // namespace vantoro
