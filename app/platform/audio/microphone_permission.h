#pragma once

#include "utils/result.h"

#include <QCoroTask>

namespace vantoro {

enum class MicrophonePermissionStatus {
    granted,
    // Asking again may still grant it.
    denied,
    // Only the system settings can allow it now.
    permanentlyDenied,
};

// The platform's microphone permission, as the interview settings screen asks for it before
// a session on a phone.
class MicrophonePermission {
public:
    virtual ~MicrophonePermission() = default;
    MicrophonePermission(const MicrophonePermission&) = delete;
    MicrophonePermission& operator=(const MicrophonePermission&) = delete;

    [[nodiscard]] virtual QCoro::Task<Result<MicrophonePermissionStatus>> status() = 0;
    // Asks the user where the platform does; Ok(true) once granted.
    [[nodiscard]] virtual QCoro::Task<Result<bool>> request() = 0;
    // Opens the system settings page of the app, where the user can change a refusal; an
    // Error where the system has no such page.
    [[nodiscard]] virtual QCoro::Task<Result<void>> openAppSettings() = 0;

protected:
    MicrophonePermission() = default;
};

} // namespace vantoro
