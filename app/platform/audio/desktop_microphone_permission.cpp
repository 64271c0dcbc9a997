#include "platform/audio/desktop_microphone_permission.h"

namespace vantoro {

QCoro::Task<Result<bool>> DesktopMicrophonePermission::isGranted()
{
    co_return Ok(true);
}

QCoro::Task<Result<bool>> DesktopMicrophonePermission::request()
{
    co_return Ok(true);
}

QCoro::Task<Result<void>> DesktopMicrophonePermission::openAppSettings()
{
    co_return Ok();
}

} // namespace vantoro
