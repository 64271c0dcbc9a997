/*
 * Passes a fixed type name, the code and the message to the base class and keeps only the optional
 * source here.
 */
#include "platform/audio/desktop_audio_capture_exception.h"

namespace vantoro {

DesktopAudioCaptureException::DesktopAudioCaptureException(QString code, QString message,
                                                           std::optional<DesktopAudioCaptureSource> source)
    : CodedException(u"DesktopAudioCaptureException"_qs, std::move(code), std::move(message))
    , m_source(source)
{
}

} // namespace vantoro
