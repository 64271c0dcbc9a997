/*
 * Maps the capture sources to their wire names and back. Both directions use the same constants,
 * so a name produced here is read back as the same source.
 */
#include "platform/audio/desktop_audio_capture_source.h"

#include "platform/audio/desktop_audio_capture_channels.h"

namespace vantoro {

DesktopAudioCaptureSources allDesktopAudioCaptureSources()
{
    return {DesktopAudioCaptureSource::system, DesktopAudioCaptureSource::microphone};
}

QString name(DesktopAudioCaptureSource source)
{
    switch (source) {
    case DesktopAudioCaptureSource::system:
        return QString::fromUtf16(desktop_audio_capture::kSystemSource);
    case DesktopAudioCaptureSource::microphone:
        return QString::fromUtf16(desktop_audio_capture::kMicrophoneSource);
    }
    // The switch has no default, so compilers can warn when a new source lacks a name.
    Q_UNREACHABLE();
}

std::optional<DesktopAudioCaptureSource> desktopAudioCaptureSourceNamed(const QString& name)
{
    // The match is exact and case-sensitive: "System" gives none.
    if (name == desktop_audio_capture::kSystemSource)
        return DesktopAudioCaptureSource::system;
    if (name == desktop_audio_capture::kMicrophoneSource)
        return DesktopAudioCaptureSource::microphone;
    return std::nullopt;
}

} // namespace vantoro
