/*
 * Puts the screenshot interface on top of a method channel, so that callers can work with the
 * abstract client alone. A call returns a task at once, and both the host's answer and its failure
 * arrive in the awaited result.
 */
#pragma once

#include "platform/channels/method_channel.h"
#include "platform/screenshot/desktop_screenshot_client.h"

namespace vantoro {

class BinaryMessenger;

// The host's screenshot channel. The messenger must outlive the client.
class ChannelDesktopScreenshotClient final : public DesktopScreenshotClient {
public:
    explicit ChannelDesktopScreenshotClient(BinaryMessenger& messenger);

    [[nodiscard]] QCoro::Task<Result<DesktopScreenshotPermissionStatus>> checkPermissions() override;
    [[nodiscard]] QCoro::Task<Result<DesktopScreenshotPermissionStatus>> requestPermissions() override;
    [[nodiscard]] QCoro::Task<Result<std::optional<QString>>> capturePrimaryDisplay() override;

private:
    MethodChannel m_methods;
};

} // namespace vantoro
