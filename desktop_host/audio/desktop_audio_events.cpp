/*
 * Builds the maps in which capture events are reported. Each builder starts from `typed`, which
 * sets the type and the optional source, then adds the fields of its own kind. No state is kept
 * here, so numbering and timestamps are the caller's to get right.
 */
#include "desktop_audio_events.h"

#include "platform/audio/desktop_audio_capture_channels.h"

namespace vantoro::host::desktop_audio {

namespace {

using namespace desktop_audio_capture;

QVariantMap typed(const char16_t* type, std::optional<DesktopAudioCaptureSource> source)
{
    QVariantMap event{{text(kTypeKey), text(type)}};
    // Without a source the key is left out rather than set to null, so readers must test for its
    // presence.
    if (source)
        event.insert(text(kSourceKey), name(*source));
    return event;
}

} // namespace

QVariantMap frameEvent(DesktopAudioCaptureSource source, qint64 sequence, qint64 timestampMs, const QByteArray& bytes)
{
    QVariantMap event = typed(kAudioFrameType, source);
    // The format is a fixed label: `bytes` is neither converted nor checked, so it must already be
    // in that format.
    event.insert(text(kFormatKey), text(kPcmS16le16kMonoFormat));
    event.insert(text(kSequenceKey), sequence);
    event.insert(text(kTimestampKey), timestampMs);
    event.insert(text(kBytesKey), bytes);
    return event;
}

QVariantMap levelEvent(DesktopAudioCaptureSource source, double rms, double peak, qint64 timestampMs)
{
    QVariantMap event = typed(kLevelType, source);
    event.insert(text(kRmsKey), rms);
    event.insert(text(kPeakKey), peak);
    event.insert(text(kTimestampKey), timestampMs);
    return event;
}

QVariantMap statusEvent(const char16_t* state, const QString& message, std::optional<DesktopAudioCaptureSource> source)
{
    QVariantMap event = typed(kStatusType, source);
    event.insert(text(kStateKey), text(state));
    event.insert(text(kMessageKey), message);
    return event;
}

QVariantMap errorEvent(const CaptureError& error, std::optional<DesktopAudioCaptureSource> source)
{
    QVariantMap event = typed(kErrorType, source);
    event.insert(text(kCodeKey), error.code);
    event.insert(text(kMessageKey), error.message);
    return event;
}

} // namespace vantoro::host::desktop_audio
