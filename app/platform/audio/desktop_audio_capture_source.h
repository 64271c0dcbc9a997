#pragma once

#include <QString>

#include <optional>
#include <set>

namespace vantoro {

enum class DesktopAudioCaptureSource {
    // The computer's own sound.
    system,
    microphone,
};

// Iterates in declaration order, the order the names are sent in.
using DesktopAudioCaptureSources = std::set<DesktopAudioCaptureSource>;

[[nodiscard]] DesktopAudioCaptureSources allDesktopAudioCaptureSources();

// The name on the wire: "system" or "microphone".
[[nodiscard]] QString name(DesktopAudioCaptureSource source);
[[nodiscard]] std::optional<DesktopAudioCaptureSource> desktopAudioCaptureSourceNamed(const QString& name);

} // namespace vantoro
