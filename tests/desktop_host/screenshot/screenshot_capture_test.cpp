/*
 * Runs ScreenshotCapture against a scripted grabber and a virtual clock. A capture is started, the
 * clock is moved on by kGrabSettleDelay so that the wait before the grab ends, and the result is
 * flattened to one line of text for comparison. The rectangles recorded by the grabber show
 * whether a grab happened at all and which pixels it asked for.
 */
#include "desktop_host/support/scripted_screen_grabber.h"
#include "screenshot/screenshot_capture.h"
#include "screenshot/screenshot_error.h"
#include "support/pending.h"
#include "support/virtual_clock.h"

#include <QGuiApplication>
#include <QtNumeric>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// Gives "ok" or "code: message". A failure of another type falls back to its own text, so an
// unexpected error is readable in the failed comparison.
QString captureOutcome(const Result<QString>& captured)
{
    if (const Error* failed = captured.error()) {
        const auto* screenshot = dynamic_cast<const host::ScreenshotError*>(failed->error.get());
        return screenshot ? screenshot->code() + u": "_qs + screenshot->message() : failed->error->toString();
    }
    return u"ok"_qs;
}

// The offscreen platform's screen is 800 × 800 logical pixels.
TEST(ScreenshotCaptureTest, AreaIsClippedToTheScreenAndTooSmallOnesAreRefused)
{
    const QString tooSmall = u"desktop_screenshot_empty_selection: 截图区域太小，请重新截取。"_qs;
    struct Case {
        QRectF area;
        std::optional<QRect> grabbed; // none: refused before any grab
        QString outcome;
    };
    // Clipping worked through: x 700 plus width 300 ends at 1000 and is cut at 800, leaving 100; y
    // 500 plus height 400 leaves 300. Fractions are dropped, so 100.7 becomes 100. At x 799.5 just
    // half a pixel remains on the screen, which is under the one-pixel minimum that the 1 by 1
    // case still passes.
    const Case cases[] = {
        {{0, 0, 100.7, 50.2}, QRect(0, 0, 100, 50), u"ok"_qs},
        {{700, 500, 300, 400}, QRect(700, 500, 100, 300), u"ok"_qs},
        {{-20, -10, 40, 30}, QRect(0, 0, 20, 20), u"ok"_qs},
        {{10, 10, 1, 1}, QRect(10, 10, 1, 1), u"ok"_qs},
        {{10, 10, 0.5, 20}, std::nullopt, tooSmall},
        {{10, 10, 20, 0.9}, std::nullopt, tooSmall},
        {{900, 100, 50, 50}, std::nullopt, tooSmall},
        {{799.5, 10, 40, 40}, std::nullopt, tooSmall},
        // Sides that are not numbers never reach the pixel conversion.
        {{qQNaN(), 10, 40, 40}, std::nullopt, tooSmall},
        {{10, 10, qQNaN(), qQNaN()}, std::nullopt, tooSmall},
        {{10, 10, qInf(), 40}, std::nullopt, tooSmall},
        {{-qInf(), 10, qInf(), 40}, std::nullopt, tooSmall},
    };
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_EQ(screen->size(), QSize(800, 800));
    for (const Case& c : cases) {
        // A fresh grabber per case keeps the recorded rectangles of earlier cases out of the
        // comparison.
        test::ScriptedScreenGrabber grabber;
        test::VirtualClock clock;
        host::ScreenshotCapture capture(grabber, clock);
        test::Pending<Result<QString>> captured(capture.capture(screen, c.area, host::ScreenshotMessages::display()));
        clock.advance(host::kGrabSettleDelay);
        ASSERT_TRUE(captured.done());
        EXPECT_EQ(captureOutcome(captured.value()), c.outcome) << c.area.x() << "," << c.area.width();
        EXPECT_EQ(grabber.grabbed(), c.grabbed ? QList<QRect>{*c.grabbed} : QList<QRect>{}) << c.area.x();
    }
}

TEST(ScreenshotCaptureTest, SelectionSaysItsOwnMessagesAndAScreenThatWentIsMissing)
{
    test::ScriptedScreenGrabber grabber;
    test::VirtualClock clock;
    host::ScreenshotCapture capture(grabber, clock);
    const auto run = [&](QPointer<QScreen> screen, QRectF area) {
        test::Pending<Result<QString>> captured(capture.capture(screen, area, host::ScreenshotMessages::selection()));
        clock.advance(host::kGrabSettleDelay);
        return captureOutcome(captured.value());
    };
    EXPECT_EQ(run(QGuiApplication::primaryScreen(), {-50, -50, 20, 20}),
              u"desktop_screenshot_empty_selection: 框选区域太小，请重新截取题目。"_qs);
    // The null pointer stands for a screen that has gone; this has its own error code even though
    // the area is large enough.
    EXPECT_EQ(run(nullptr, {0, 0, 20, 20}), u"desktop_screenshot_display_missing: 无法找到当前屏幕的可截取内容。"_qs);
    EXPECT_TRUE(grabber.grabbed().isEmpty());
}

} // namespace
} // namespace vantoro
