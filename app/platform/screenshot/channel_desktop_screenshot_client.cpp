/*
 * Turns the host's replies on the screenshot channel into typed results. Each public call starts a
 * method on the channel and hands the pending task to one of two adapters, which await it, pass a
 * failure on and convert a successful reply.
 */
#include "platform/screenshot/channel_desktop_screenshot_client.h"

#include "platform/channels/platform_exception.h"
#include "platform/screenshot/desktop_screenshot_channel.h"
#include "platform/screenshot/desktop_screenshot_exception.h"

namespace vantoro {

namespace {

QString methodName(const char16_t* constant)
{
    return QString::fromUtf16(constant);
}

// The call is taken by value, so this coroutine's frame owns it for as long as it is suspended.
QCoro::Task<Result<DesktopScreenshotPermissionStatus>> permissionsFrom(QCoro::Task<Result<QVariant>> call)
{
    const Result<QVariant> reply = co_await std::move(call);
    if (const Error* failed = reply.error())
        co_return *failed;
    co_return Ok(DesktopScreenshotPermissionStatus::fromReply(reply.value()));
}

QCoro::Task<Result<std::optional<QString>>> screenshotFrom(QCoro::Task<Result<QVariant>> call)
{
    const Result<QVariant> reply = co_await std::move(call);
    if (const Error* failed = reply.error()) {
        // Only an error reported by the platform changes its type here: it keeps its code and gets
        // a fixed text when it has no message. Other failures pass through as they are.
        if (const auto* host = dynamic_cast<const PlatformException*>(failed->error.get()))
            co_return Error{makeFailure<DesktopScreenshotException>(host->code(),
                                                                    host->message().value_or(u"截取屏幕失败"_qs))};
        co_return *failed;
    }
    // A successful reply that is not text, such as null, means no screenshot and is not a failure.
    if (reply.value().typeId() != QMetaType::QString)
        co_return Ok{};
    co_return Ok{std::optional(reply.value().toString())};
}

} // namespace

ChannelDesktopScreenshotClient::ChannelDesktopScreenshotClient(BinaryMessenger& messenger)
    : m_methods(methodName(desktop_screenshot::kMethodChannel), messenger)
{
}

QCoro::Task<Result<DesktopScreenshotPermissionStatus>> ChannelDesktopScreenshotClient::checkPermissions()
{
    return permissionsFrom(m_methods.invokeMethod(methodName(desktop_screenshot::kCheckPermissions)));
}

QCoro::Task<Result<DesktopScreenshotPermissionStatus>> ChannelDesktopScreenshotClient::requestPermissions()
{
    return permissionsFrom(m_methods.invokeMethod(methodName(desktop_screenshot::kRequestPermissions)));
}

QCoro::Task<Result<std::optional<QString>>> ChannelDesktopScreenshotClient::capturePrimaryDisplay()
{
    return screenshotFrom(m_methods.invokeMethod(methodName(desktop_screenshot::kCapturePrimaryDisplay)));
}

} // namespace vantoro
