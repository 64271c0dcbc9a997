/*
 * Turns the loosely typed maps of the host's event channel into typed events. The parser checks
 * that the value is a map, reads its type text and hands the map to the builder for that kind; the
 * builders share small readers that look at a value's stored type before converting it. A frame or
 * level without a known source is dropped, while status and error events are built even from a map
 * with no other fields. Nothing is kept between calls.
 */
#include "platform/audio/desktop_audio_capture_event.h"

#include "platform/audio/desktop_audio_capture_channels.h"

#include <QVariant>

namespace vantoro {

namespace {

using namespace desktop_audio_capture;

QVariant entry(const QVariantMap& map, const char16_t* key)
{
    // A missing key gives an invalid value, which the readers below treat like a value of the
    // wrong type or as absent.
    return map.value(QString::fromUtf16(key));
}

bool isInteger(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// Only integers and decimal texts count: a real such as 12.0 is no integer.
qint64 integer(const QVariant& value)
{
    // The text "42" gives 42; "4x" fails the parse and gives 0, the same as a missing field.
    if (isInteger(value))
        return value.toLongLong();
    if (value.typeId() != QMetaType::QString)
        return 0;
    bool ok = false;
    const qint64 parsed = value.toString().toLongLong(&ok, 10);
    return ok ? parsed : 0;
}

double real(const QVariant& value)
{
    if (isInteger(value) || value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return value.toDouble();
    if (value.typeId() != QMetaType::QString)
        return 0;
    bool ok = false;
    const double parsed = value.toString().toDouble(&ok);
    return ok ? parsed : 0;
}

std::optional<QString> text(const QVariant& value)
{
    // Only an absent value gives none, so a caller's default does not replace a text that is
    // present. A number is converted: 404 becomes "404".
    if (value.isNull())
        return std::nullopt;
    return value.toString();
}

std::optional<DesktopAudioCaptureSource> source(const QVariantMap& map)
{
    const QVariant value = entry(map, kSourceKey);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return desktopAudioCaptureSourceNamed(value.toString());
}

std::optional<DesktopAudioCaptureEvent> frame(const QVariantMap& map, const QDateTime& now)
{
    const auto from = source(map);
    const QVariant bytes = entry(map, kBytesKey);
    if (!from || bytes.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    // Missing and unreadable times read as 0, so the single test for a positive value below sends
    // them, and negative times, to `now`.
    const qint64 timestampMs = integer(entry(map, kTimestampKey));
    return DesktopAudioFrameEvent{
        .source = *from,
        .sequence = integer(entry(map, kSequenceKey)),
        .bytes = bytes.toByteArray(),
        // In UTC: a local time looks the zone up afresh, on every frame.
        .timestamp = timestampMs > 0 ? QDateTime::fromMSecsSinceEpoch(timestampMs, Qt::UTC) : now.toUTC(),
    };
}

std::optional<DesktopAudioCaptureEvent> level(const QVariantMap& map)
{
    const auto from = source(map);
    if (!from)
        return std::nullopt;
    return DesktopAudioLevelEvent{
        .source = *from,
        .rms = real(entry(map, kRmsKey)),
        .peak = real(entry(map, kPeakKey)),
    };
}

DesktopAudioStatusEvent status(const QVariantMap& map)
{
    return {
        .source = source(map),
        .state = text(entry(map, kStateKey)).value_or(QString()),
        .message = text(entry(map, kMessageKey)).value_or(QString()),
    };
}

DesktopAudioCaptureErrorEvent error(const QVariantMap& map)
{
    // The defaults give an error without code or message something to report, so it is not lost.
    return {
        .code = text(entry(map, kCodeKey)).value_or(u"desktop_audio_capture_failed"_qs),
        .message = text(entry(map, kMessageKey)).value_or(u"Desktop audio failed"_qs),
        .source = source(map),
    };
}

} // namespace

std::optional<DesktopAudioCaptureEvent> parseDesktopAudioCaptureEvent(const QVariant& value, const QDateTime& now)
{
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = value.toMap();
    const QString type = text(entry(map, kTypeKey)).value_or(QString());
    if (type == kAudioFrameType)
        return frame(map, now);
    if (type == kLevelType)
        return level(map);
    if (type == kStatusType)
        return status(map);
    if (type == kErrorType)
        return error(map);
    // An unknown type yields no event instead of a failure, so the caller can skip it.
    return std::nullopt;
}

} // namespace vantoro
