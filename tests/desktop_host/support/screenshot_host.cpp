/*
 * Drives the screenshot service from the app's end of a messenger pair and turns its answers into
 * text or images that tests can compare. A test starts a call, lets settle move the virtual clock
 * past the wait before the grab, then waits with answered before it reads the result.
 */
#include "desktop_host/support/screenshot_host.h"

#include "platform/channels/platform_exception.h"
#include "screenshot/screenshot_capture.h"
#include "support/eventually.h"

#include <QImage>

namespace vantoro::test {

ScreenshotHost::ScreenshotHost(host::ScreenGrabber& grabber)
    : service(pair.hostSide(), grabber, clock)
    , app(host::DesktopScreenshotChannel::channelName(), pair.appSide())
{
    // The probe's flag rises when the capture hides the host's windows, which tells settle that
    // the wait is about to begin.
    service.capture().hideDuringGrabs(m_probe);
}

Pending<Result<QVariant>> ScreenshotHost::call(const QString& method, const QVariant& arguments)
{
    return Pending<Result<QVariant>>(app.invokeMethod(method, arguments));
}

bool ScreenshotHost::answered(const Pending<Result<QVariant>>& call)
{
    return eventually([&] { return call.done(); }, std::chrono::seconds(5));
}

void ScreenshotHost::settle()
{
    // Calls and choices reach the capture on later turns of the event loop.
    static_cast<void>(eventually([&] { return m_probe.waiting; }, std::chrono::seconds(5)));
    // Advancing before the grab has begun its wait would leave that wait unfinished. If no grab
    // begins within five seconds, the clock advances all the same.
    clock.advance(host::kGrabSettleDelay);
}

QString answerText(const Result<QVariant>& answer)
{
    if (const Error* failed = answer.error()) {
        if (const auto* platform = dynamic_cast<const PlatformException*>(failed->error.get()))
            return u"error "_qs + platform->code() + u": "_qs + platform->message().value_or(QString());
        if (dynamic_cast<const MissingPluginException*>(failed->error.get()))
            return u"not implemented"_qs;
        return failed->error->toString();
    }
    // Checked before toString, which would turn a null into the same empty text as an empty
    // string.
    if (answer.value().isNull())
        return u"null"_qs;
    return answer.value().toString();
}

QImage answeredImage(const QString& dataUrl)
{
    static const QString prefix = u"data:image/png;base64,"_qs;
    if (!dataUrl.startsWith(prefix))
        return {};
    // Malformed base64 aborts to empty bytes, which decode to a null image.
    const QByteArray base64 = dataUrl.mid(prefix.size()).toLatin1();
    return QImage::fromData(QByteArray::fromBase64(base64, QByteArray::AbortOnBase64DecodingErrors), "PNG");
}

QImage answeredImage(const Result<QVariant>& answer)
{
    return answer.ok() ? answeredImage(answer.value().toString()) : QImage();
}

} // namespace vantoro::test
