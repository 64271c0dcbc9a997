#pragma once

#include "platform/audio/microphone_permission.h"

namespace vantoro {

// Linux asks no per-app microphone permission (and Qt 6.4 has no permission API), for the
// desktop program and the phone edition run on it alike: the microphone counts as granted
// and there is no settings page to open.
class DesktopMicrophonePermission final : public MicrophonePermission {
public:
    DesktopMicrophonePermission() = default;

    [[nodiscard]] QCoro::Task<Result<MicrophonePermissionStatus>> status() override;
    [[nodiscard]] QCoro::Task<Result<bool>> request() override;
    [[nodiscard]] QCoro::Task<Result<void>> openAppSettings() override;
};

} // namespace vantoro
