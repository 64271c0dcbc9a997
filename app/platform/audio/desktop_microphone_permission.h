#pragma once

#include "platform/audio/microphone_permission.h"

namespace vantoro {

// Desktop systems here ask no per-app microphone permission (and Qt 6.4 has no permission
// API), so the microphone counts as granted and there is no settings page to open.
class DesktopMicrophonePermission final : public MicrophonePermission {
public:
    DesktopMicrophonePermission() = default;

    [[nodiscard]] QCoro::Task<Result<bool>> isGranted() override;
    [[nodiscard]] QCoro::Task<Result<bool>> request() override;
    [[nodiscard]] QCoro::Task<Result<void>> openAppSettings() override;
};

} // namespace vantoro
