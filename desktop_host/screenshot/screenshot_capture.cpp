/*
 * Captures part of a screen as a PNG data URL. capture() waits for its turn, clips the area and
 * lets grabHidden() hide the registered windows, wait for the settle delay and grab; then it
 * encodes the image and emits captured(). The capture object and the screen can both vanish during
 * an await, so each is checked again afterwards. Failures come back as a ScreenshotError with a
 * code of their own kind.
 */
#include "screenshot/screenshot_capture.h"

#include "os/screen_grabber.h"
#include "screenshot/hidden_around_grab.h"
#include "screenshot/screenshot_error.h"
#include "utils/clock.h"

#include <QBuffer>
#include <QImage>
#include <QtMath>

#include <cmath>

namespace vantoro::host {

namespace {

Error screenshotError(const QString& code, const QString& message)
{
    return Error{makeFailure<ScreenshotError>(code, message)};
}

Error captureFailed()
{
    return screenshotError(u"desktop_screenshot_capture_failed"_qs, u"截取屏幕失败，请确认屏幕录制权限后重试。"_qs);
}

Error displayMissing()
{
    return screenshotError(u"desktop_screenshot_display_missing"_qs, u"无法找到当前屏幕的可截取内容。"_qs);
}

// Hides the host's windows for as long as it lives. Windows live as long as the capture, so
// none is touched once the capture went.
class HiddenWindows {
public:
    HiddenWindows(const std::vector<HiddenAroundGrab*>& windows, LifetimeGuard::Watch capture)
        : m_windows(windows)
        , m_capture(std::move(capture))
    {
        for (HiddenAroundGrab* window : m_windows)
            window->hideForGrab();
    }
    ~HiddenWindows()
    {
        if (!m_capture.alive())
            return;
        for (HiddenAroundGrab* window : m_windows)
            window->restoreAfterGrab();
    }
    HiddenWindows(const HiddenWindows&) = delete;
    HiddenWindows& operator=(const HiddenWindows&) = delete;

private:
    // A copy, so a window registered during the settle delay is not restored without having been
    // hidden first.
    std::vector<HiddenAroundGrab*> m_windows;
    LifetimeGuard::Watch m_capture;
};

} // namespace

ScreenshotMessages ScreenshotMessages::display()
{
    return {.emptySelection = u"截图区域太小，请重新截取。"_qs, .encodeFailed = u"编码截图失败，请重新截取。"_qs};
}

ScreenshotMessages ScreenshotMessages::selection()
{
    return {.emptySelection = u"框选区域太小，请重新截取题目。"_qs,
            .encodeFailed = u"编码截图失败，请重新截取题目。"_qs};
}

ScreenshotCapture::ScreenshotCapture(ScreenGrabber& grabber, Clock& clock, QObject* parent)
    : QObject(parent)
    , m_grabber(grabber)
    , m_clock(clock)
{
}

ScreenshotCapture::~ScreenshotCapture() = default;

void ScreenshotCapture::hideDuringGrabs(HiddenAroundGrab& window)
{
    m_hidden.push_back(&window);
}

bool ScreenshotCapture::canGrab() const
{
    return m_grabber.canGrab();
}

QImage ScreenshotCapture::grabNow(QScreen& screen)
{
    // The area is relative to the screen, so it starts at 0,0 even for a screen placed to the
    // right of another.
    return m_grabber.grab(screen, QRect(QPoint(0, 0), screen.size()));
}

QCoro::Task<Result<QString>> ScreenshotCapture::capture(QPointer<QScreen> screen, QRectF area,
                                                        ScreenshotMessages messages)
{
    const LifetimeGuard::Watch self = m_lifetime.watch();
    // Held until this coroutine ends, so encoding and the captured() signal also finish before the
    // next capture starts. It is empty when the queue was destroyed while this call waited.
    const std::optional<TurnQueue::Turn> turn = co_await m_turns.next();
    if (!turn || !self.alive())
        co_return captureFailed();
    // The pointer turns null if the screen was removed while the call waited for its turn.
    if (!screen)
        co_return displayMissing();

    // A side that is not a number would pass every comparison below and reach the pixel
    // conversion, whose result is then undefined.
    const bool finite = std::isfinite(area.x()) && std::isfinite(area.y()) && std::isfinite(area.width())
        && std::isfinite(area.height());
    // On a 1920 × 1080 screen an area at 1900,10 of 100 × 50 is cut to 20 × 50. A non-finite area
    // becomes an empty rectangle and fails the next check.
    const QRectF clipped = finite ? area.intersected(QRectF(QPointF(0, 0), screen->size())) : QRectF();
    // A side below one pixel, such as 0.6, would be cut to 0 by the conversion to whole pixels.
    if (clipped.isEmpty() || clipped.width() < 1.0 || clipped.height() < 1.0)
        co_return screenshotError(u"desktop_screenshot_empty_selection"_qs, messages.emptySelection);
    // Whole pixels, never wider than asked: 100.7 × 50.2 gives 100 × 50.
    const QRect pixels(qFloor(clipped.x()), qFloor(clipped.y()), static_cast<int>(clipped.width()),
                       static_cast<int>(clipped.height()));

    const QImage image = co_await grabHidden(screen, pixels);
    // grabHidden() gives a null image for a lost capture, a lost screen and a failed grab alike,
    // so the first two are checked before the image to report the right error.
    if (!self.alive())
        co_return captureFailed();
    if (!screen)
        co_return displayMissing();
    if (image.isNull())
        co_return captureFailed();

    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        co_return screenshotError(u"desktop_screenshot_encode_failed"_qs, messages.encodeFailed);
    // Emitted only once the PNG is encoded, so a failed encoding announces nothing.
    emit captured();
    co_return Ok{QString(u"data:image/png;base64,"_qs + QString::fromLatin1(png.toBase64()))};
}

QCoro::Task<QImage> ScreenshotCapture::grabHidden(QPointer<QScreen> screen, QRect area)
{
    const LifetimeGuard::Watch self = m_lifetime.watch();
    // Restores the windows when this coroutine ends, after the grab or on the early return, so
    // they stay hidden for the whole delay and grab.
    const HiddenWindows hidden(m_hidden, self);
    co_await m_clock.sleepFor(kGrabSettleDelay);
    if (!self.alive() || !screen)
        co_return QImage();
    co_return m_grabber.grab(*screen, area);
}

} // namespace vantoro::host
