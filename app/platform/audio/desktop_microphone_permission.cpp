/*
 * Answers at once with fixed results: status and request report the microphone as granted without
 * a prompt, while opening the settings returns a failure for the caller to handle.
 */
#include "platform/audio/desktop_microphone_permission.h"

#include "utils/general_exception.h"

namespace vantoro {

QCoro::Task<Result<MicrophonePermissionStatus>> DesktopMicrophonePermission::status()
{
    co_return Ok(MicrophonePermissionStatus::granted);
}

QCoro::Task<Result<bool>> DesktopMicrophonePermission::request()
{
    co_return Ok(true);
}

QCoro::Task<Result<void>> DesktopMicrophonePermission::openAppSettings()
{
    co_return Error{makeFailure<GeneralException>(u"This system has no microphone permission settings"_qs)};
}

} // namespace vantoro
