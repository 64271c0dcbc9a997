#pragma once

#include "platform/screenshot/desktop_screenshot_permission_status.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace vantoro {

// The desktop host's screenshots of the primary display.
class DesktopScreenshotClient {
public:
    virtual ~DesktopScreenshotClient() = default;
    DesktopScreenshotClient(const DesktopScreenshotClient&) = delete;
    DesktopScreenshotClient& operator=(const DesktopScreenshotClient&) = delete;

    [[nodiscard]] virtual QCoro::Task<Result<DesktopScreenshotPermissionStatus>> checkPermissions() = 0;
    // The host asks the system and opens its settings when permission is missing.
    [[nodiscard]] virtual QCoro::Task<Result<DesktopScreenshotPermissionStatus>> requestPermissions() = 0;
    // "data:image/png;base64," and the PNG, or none; a host failure is a `DesktopScreenshotException`.
    [[nodiscard]] virtual QCoro::Task<Result<std::optional<QString>>> capturePrimaryDisplay() = 0;

protected:
    DesktopScreenshotClient() = default;
};

} // namespace vantoro
