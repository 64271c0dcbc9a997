/*
 * Answers each permission question at once without suspending, so callers written for systems that
 * do ask take their granted path here; only opening settings fails, with an error the caller must
 * handle.
 */
#include "ui/written_test/pairing_scanner/written_test_camera_permission_gateway.h"

#include "utils/general_exception.h"

namespace vantoro {

QCoro::Task<Result<WrittenTestCameraPermission>> GrantedCameraPermissionGateway::status()
{
    co_return Ok{WrittenTestCameraPermission::granted};
}

QCoro::Task<Result<WrittenTestCameraPermission>> GrantedCameraPermissionGateway::request()
{
    co_return Ok{WrittenTestCameraPermission::granted};
}

QCoro::Task<Result<void>> GrantedCameraPermissionGateway::openSettings()
{
    co_return Error{makeFailure<GeneralException>(u"this system has no camera permission settings"_qs)};
}

} // namespace vantoro
