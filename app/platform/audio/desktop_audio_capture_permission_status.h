#pragma once

#include <QString>
#include <QVariant>

namespace vantoro {

// What the host allows, read from its permission map.
struct DesktopAudioCapturePermissionStatus {
    bool screenCaptureGranted = false;
    bool microphoneGranted = false;
    bool microphoneDevicePresent = true;

    // Grants count only as the boolean true; the device counts as missing only when the map
    // says false. A reply that is no map grants nothing.
    [[nodiscard]] static DesktopAudioCapturePermissionStatus fromMap(const QVariant& reply);

    [[nodiscard]] QString toString() const;

    friend bool operator==(const DesktopAudioCapturePermissionStatus&, const DesktopAudioCapturePermissionStatus&)
        = default;
};

} // namespace vantoro
