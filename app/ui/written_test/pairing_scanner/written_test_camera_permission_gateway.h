#pragma once

#include "utils/result.h"

#include <QCoroTask>
#include <QObject>

namespace vantoro {

enum class WrittenTestCameraPermission { granted, denied, permanentlyDenied, restricted };

// The platform's camera permission service, one per scanner screen.
class WrittenTestCameraPermissionGateway {
public:
    virtual ~WrittenTestCameraPermissionGateway() = default;
    WrittenTestCameraPermissionGateway(const WrittenTestCameraPermissionGateway&) = delete;
    WrittenTestCameraPermissionGateway& operator=(const WrittenTestCameraPermissionGateway&) = delete;
    WrittenTestCameraPermissionGateway(WrittenTestCameraPermissionGateway&&) = delete;
    WrittenTestCameraPermissionGateway& operator=(WrittenTestCameraPermissionGateway&&) = delete;

    [[nodiscard]] virtual QCoro::Task<Result<WrittenTestCameraPermission>> status() = 0;
    // Asks the user.
    [[nodiscard]] virtual QCoro::Task<Result<WrittenTestCameraPermission>> request() = 0;
    // This app's page of the system settings.
    [[nodiscard]] virtual QCoro::Task<Result<void>> openSettings() = 0;

protected:
    WrittenTestCameraPermissionGateway() = default;
};

// Where the system asks nothing before a program uses the camera: always granted, and no
// settings page to open.
class GrantedCameraPermissionGateway final : public WrittenTestCameraPermissionGateway {
public:
    GrantedCameraPermissionGateway() = default;

    QCoro::Task<Result<WrittenTestCameraPermission>> status() override;
    QCoro::Task<Result<WrittenTestCameraPermission>> request() override;
    QCoro::Task<Result<void>> openSettings() override;
};

} // namespace vantoro
