/*
 * Reads the host's permission reply into three flags and renders them as text. A reply of another
 * type becomes an empty map, so each flag falls to its own default.
 */
#include "platform/audio/desktop_audio_capture_permission_status.h"

#include "platform/audio/desktop_audio_capture_channels.h"
#include "utils/describe.h"

namespace vantoro {

namespace {

// Keeps an absent or mistyped value apart from a real false, leaving the default to the caller.
// The number 1 counts as absent.
std::optional<bool> boolean(const QVariantMap& map, const char16_t* key)
{
    const QVariant value = map.value(QString::fromUtf16(key));
    if (value.typeId() != QMetaType::Bool)
        return std::nullopt;
    return value.toBool();
}

} // namespace

DesktopAudioCapturePermissionStatus DesktopAudioCapturePermissionStatus::fromMap(const QVariant& reply)
{
    using namespace desktop_audio_capture;
    const QVariantMap map = reply.typeId() == QMetaType::QVariantMap ? reply.toMap() : QVariantMap();
    // With the device presumed present, an incomplete reply leads to a request for permission, not
    // to connect a microphone.
    return {
        .screenCaptureGranted = boolean(map, kScreenCaptureGranted).value_or(false),
        .microphoneGranted = boolean(map, kMicrophoneGranted).value_or(false),
        .microphoneDevicePresent = boolean(map, kMicrophoneDevicePresent).value_or(true),
    };
}

QString DesktopAudioCapturePermissionStatus::toString() const
{
    return u"DesktopAudioCapturePermissionStatus(screenCaptureGranted: "_qs + describe(screenCaptureGranted)
        + u", microphoneGranted: "_qs + describe(microphoneGranted) + u", microphoneDevicePresent: "_qs
        + describe(microphoneDevicePresent) + u')';
}

} // namespace vantoro
