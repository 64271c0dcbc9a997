/*
 * Answers the app's screenshot calls by method name and turns each outcome into a MethodResult.
 * Both kinds of capture first ask canGrab() and then await ScreenshotCapture, the dragged one
 * through a ScreenshotSelectionSession. m_selection holds that session while it runs and doubles
 * as the busy flag that turns a second selection away. The awaits can outlast the channel, so
 * members are touched after the session's await only if the lifetime watch is still alive.
 */
#include "screenshot/desktop_screenshot_channel.h"

#include "screenshot/screenshot_capture.h"
#include "screenshot/screenshot_error.h"
#include "screenshot/screenshot_selection_session.h"

#include <QGuiApplication>

namespace vantoro::host {

namespace {

MethodResult errorReply(const Failure& error)
{
    // A ScreenshotError carries its own code and user text to the app; any other failure goes out
    // under the general capture code with its toString() text.
    if (const auto* screenshot = dynamic_cast<const ScreenshotError*>(error.get()))
        return MethodResult::error(screenshot->code(), screenshot->message());
    return MethodResult::error(u"desktop_screenshot_capture_failed"_qs, error->toString());
}

MethodResult permissionDenied()
{
    return MethodResult::error(u"screen_capture_permission_denied"_qs,
                               u"未获得屏幕录制权限，请在系统设置中允许后重试。"_qs);
}

} // namespace

DesktopScreenshotChannel::DesktopScreenshotChannel(BinaryMessenger& messenger, ScreenshotCapture& capture,
                                                   QObject* parent)
    : QObject(parent)
    , m_methods(channelName(), messenger)
    , m_capture(capture)
{
    m_methods.setMethodCallHandler([this](MethodCall call) { return handle(std::move(call)); });
}

DesktopScreenshotChannel::~DesktopScreenshotChannel()
{
    // The handler holds this, so it is replaced before the members it uses are destroyed.
    m_methods.setMethodCallHandler({});
}

QString DesktopScreenshotChannel::channelName()
{
    return u"com.tervask.vantoro/desktop_screenshot"_qs;
}

// The call is taken by value and so lives in the coroutine's own frame while a capture is awaited.
QCoro::Task<MethodResult> DesktopScreenshotChannel::handle(MethodCall call)
{
    // The arguments are never read: no method takes any.
    if (call.method == u"checkPermissions" || call.method == u"requestPermissions")
        co_return permissionMap();
    if (call.method == u"captureSelection")
        co_return co_await captureSelection();
    if (call.method == u"capturePrimaryDisplay")
        co_return co_await capturePrimaryDisplay();
    co_return MethodResult::notImplemented();
}

// Serves both permission methods: a request only reports the current state and prompts nobody.
MethodResult DesktopScreenshotChannel::permissionMap() const
{
    QVariantMap map;
    map.insert(u"screen_capture_granted"_qs, m_capture.canGrab());
    return MethodResult::success(map);
}

QCoro::Task<MethodResult> DesktopScreenshotChannel::capturePrimaryDisplay()
{
    if (!m_capture.canGrab())
        co_return permissionDenied();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        co_return MethodResult::error(u"desktop_screenshot_no_display"_qs, u"未找到可用屏幕，无法截图。"_qs);
    // Starts at 0,0 wherever the screen lies on the desktop, since capture() counts from the
    // screen's own corner.
    const QRectF whole(QPointF(0, 0), screen->size());
    const Result<QString> captured = co_await m_capture.capture(screen, whole, ScreenshotMessages::display());
    if (const Error* failed = captured.error())
        co_return errorReply(failed->error);
    co_return MethodResult::success(captured.value());
}

QCoro::Task<MethodResult> DesktopScreenshotChannel::captureSelection()
{
    // Stays set through the capture that follows the drag, so a second call is refused rather than
    // queued until the whole run has ended.
    if (m_selection)
        co_return MethodResult::error(u"desktop_screenshot_selection_running"_qs,
                                      u"已经在截取题目，请先完成当前框选。"_qs);
    if (!m_capture.canGrab())
        co_return permissionDenied();
    m_selection = std::make_unique<ScreenshotSelectionSession>(m_capture);
    // Taken before the await, because the channel, and the session with it, may be destroyed while
    // the user is still choosing.
    const LifetimeGuard::Watch self = m_lifetime.watch();
    const ScreenshotSelectionResult result = co_await m_selection->run();
    if (self.alive())
        m_selection.reset();
    if (const Error* failed = result.error())
        co_return errorReply(failed->error);
    const std::optional<QString>& dataUrl = result.value();
    // A cancelled selection is a success with a null value, which lets the app tell it from a
    // failure.
    co_return MethodResult::success(dataUrl ? QVariant(*dataUrl) : QVariant());
}

} // namespace vantoro::host
