/*
 * Serves the screenshot method channel from fields the test sets. Permission calls are answered at
 * once, even while captures are held; a capture waits out the hold, then returns the scripted
 * answer or the image as a PNG data address. Other methods get a not-implemented reply.
 */
#include "support/scripted_screenshot_host.h"

#include "platform/screenshot/desktop_screenshot_channel.h"
#include "support/png_bytes.h"

#include <QVariantMap>

namespace vantoro::test {

namespace {

QString constant(const char16_t* text)
{
    return QString::fromUtf16(text);
}

} // namespace

ScriptedScreenshotHost::ScriptedScreenshotHost(BinaryMessenger& hostSide)
    : m_methods(constant(desktop_screenshot::kMethodChannel), hostSide)
{
    // A QImage made from a size alone has uninitialised pixels, so it is filled to give captures a
    // defined content.
    image.fill(Qt::darkCyan);
    m_methods.setMethodCallHandler([this](MethodCall call) { return handle(std::move(call)); });
}

ScriptedScreenshotHost::~ScriptedScreenshotHost()
{
    // Taken off first, so no new capture can arrive and be held after the release below.
    m_methods.setMethodCallHandler({});
    releaseCapture();
}

QString ScriptedScreenshotHost::dataAddressOf(const QImage& image)
{
    return u"data:image/png;base64,"_qs + QString::fromLatin1(pngBytesOf(image).toBase64());
}

void ScriptedScreenshotHost::releaseCapture()
{
    if (auto held = std::exchange(m_held, std::nullopt))
        held->complete(true);
}

QCoro::Task<MethodResult> ScriptedScreenshotHost::handle(MethodCall call)
{
    m_calls.append(call.method);
    if (call.method == constant(desktop_screenshot::kCheckPermissions)
        || call.method == constant(desktop_screenshot::kRequestPermissions)) {
        QVariantMap permissions;
        permissions.insert(constant(desktop_screenshot::kScreenCaptureGranted), screenCaptureGranted);
        co_return MethodResult::success(permissions);
    }
    if (call.method != constant(desktop_screenshot::kCapturePrimaryDisplay))
        co_return MethodResult::notImplemented();
    if (holdCapture) {
        m_held.emplace();
        const Completer<bool> held = *m_held;
        co_await held.future();
    }
    // Read after the hold, so the answer or the image can still be changed while a capture waits.
    // A scripted answer wins over the image.
    if (captureAnswer)
        co_return *captureAnswer;
    co_return MethodResult::success(dataAddressOf(image));
}

} // namespace vantoro::test
