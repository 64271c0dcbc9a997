/*
 * Drives region selection from the request to the answer, mostly with pointer and key input sent
 * by xdotool. A test starts a selection, waits for its overlays, sends a drag or Escape and then
 * reads the pending call: an image after a drag, null after Escape. The overlays must be exposed
 * before input is sent, or it would reach whatever lies beneath. While a selection runs it is
 * reached through selection(), which gives null once it has ended.
 */
#include "desktop_host/support/screenshot_host.h"
#include "desktop_host/x11/known_window.h"
#include "desktop_host/x11/xdotool.h"
#include "os/linux_screen_grabber.h"
#include "screenshot/screenshot_notice.h"
#include "screenshot/screenshot_selection_session.h"
#include "support/eventually.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::KnownWindow;
using test::xdotool;

// Arguments for one xdotool run: go to the first point, press the left button, go to the second,
// release. As these are plain lists, several can be joined with + and sent in a single run.
QStringList drag(QPoint from, QPoint to)
{
    return {u"mousemove"_qs, QString::number(from.x()), QString::number(from.y()), u"mousedown"_qs, u"1"_qs,
            u"mousemove"_qs, QString::number(to.x()),   QString::number(to.y()),   u"mouseup"_qs,   u"1"_qs};
}

// Region selection on the virtual X server (one screen, 1440 × 900).
class ScreenshotSelectionX11Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_qs);
        m_known.show();
        ASSERT_TRUE(test::eventually([&] { return m_known.isExposed(); }));
    }

    [[nodiscard]] host::ScreenshotSelectionSession* selection() { return m_host.service.channel().selection(); }

    // Starts a selection and waits until its overlays are up with the keyboard held.
    [[nodiscard]] test::Pending<Result<QVariant>> startSelection()
    {
        auto call = m_host.call(u"captureSelection"_qs);
        EXPECT_TRUE(test::eventually([&] {
            // all_of is true for an empty list, so a selection that has no overlays yet has to be
            // ruled out first.
            if (!selection() || selection()->overlays().empty())
                return false;
            const auto overlays = selection()->overlays();
            return std::all_of(overlays.begin(), overlays.end(), [](auto* overlay) { return overlay->isExposed(); });
        }));
        QCoreApplication::processEvents();
        return call;
    }

    // Searches the application's own windows instead of asking selection(), which is null after
    // the end, so an overlay left on the screen would still be found.
    [[nodiscard]] static bool overlayShown()
    {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        return std::any_of(windows.begin(), windows.end(), [](QWindow* window) {
            return qobject_cast<host::ScreenshotSelectionOverlay*>(window) && window->isVisible();
        });
    }

    host::LinuxScreenGrabber m_grabber;
    test::ScreenshotHost m_host{m_grabber};
    KnownWindow m_known{QRect(200, 300, 320, 240)};
};

TEST_F(ScreenshotSelectionX11Test, EscapeAnswersNullWhereverTheFocusWas)
{
    auto call = startSelection();
    ASSERT_EQ(selection()->overlays().size(), QGuiApplication::screens().size());
    // The keyboard goes to the overlay even with the focus on another window.
    xdotool({u"windowfocus"_qs, QString::number(m_known.winId()), u"key"_qs, u"Escape"_qs});
    // A failed assertion inside xdotool returns from that helper alone, so this check is what
    // stops the test when no answer has come.
    ASSERT_TRUE(test::ScreenshotHost::answered(call));
    EXPECT_EQ(test::answerText(call.value()), u"null"_qs);
    EXPECT_EQ(selection(), nullptr);
    EXPECT_FALSE(overlayShown());
    // A cancelled selection leaves no notice, unlike a finished capture.
    EXPECT_FALSE(m_host.service.notice().isVisible());
}

TEST_F(ScreenshotSelectionX11Test, OverlaysDimTheScreenAsItShowedWithoutACompositingManager)
{
    auto call = startSelection();
    const QImage shown = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QColor dimmed = shown.pixelColor(m_known.geometry().center());
    const QColor known(KnownWindow::kColour);
    // Each channel keeps 163/255 of its strength: 200 would become 200 * 163 / 255 = 127. The 2
    // allows for rounding.
    for (const auto& [seen, full] : {std::pair(dimmed.red(), known.red()), std::pair(dimmed.blue(), known.blue())})
        EXPECT_NEAR(seen, full * (255 - 92) / 255, 2); // black at 0.36 over the known window
    xdotool({u"key"_qs, u"Escape"_qs});
    ASSERT_TRUE(test::ScreenshotHost::answered(call));
}

TEST_F(ScreenshotSelectionX11Test, NarrowDragIsDroppedAndTheNextIsCapturedWithoutTheOverlays)
{
    auto call = startSelection();
    // The first drag is 7 wide and 200 high, the second 8 × 8. An 8 × 8 image therefore shows that
    // one side under 8 is enough to drop a drag, and that the selection stays open for another.
    xdotool(drag({250, 320}, {257, 520}) + drag({300, 400}, {308, 408}));
    m_host.settle();
    ASSERT_TRUE(test::ScreenshotHost::answered(call));

    const QImage image = test::answeredImage(call.value());
    ASSERT_EQ(image.size(), QSize(8, 8)) << test::answerText(call.value()).left(80).toStdString();
    for (const QPoint corner : {QPoint(0, 0), QPoint(7, 7)})
        EXPECT_EQ(image.pixel(corner), KnownWindow::kColour); // not dimmed: the overlays were gone
    EXPECT_FALSE(overlayShown());
    EXPECT_TRUE(m_host.service.notice().isVisible());
}

TEST_F(ScreenshotSelectionX11Test, DragPastTheScreenEdgeEndsAtIt)
{
    auto call = startSelection();
    host::ScreenshotSelectionOverlay* overlay = selection()->overlays().front();
    QList<QRectF> chosen;
    QObject::connect(overlay, &host::ScreenshotSelectionOverlay::selected, overlay,
                     [&](QRectF area) { chosen.append(area); });
    // Sent straight to the overlay, as the real pointer cannot leave the X screen. From (1400,
    // 870) there remain 1440 - 1400 = 40 pixels across and 900 - 870 = 30 down.
    QTest::mousePress(overlay, Qt::LeftButton, {}, QPoint(1400, 870));
    QTest::mouseMove(overlay, QPoint(1700, 1000));
    QTest::mouseRelease(overlay, Qt::LeftButton, {}, QPoint(2000, 1200));
    // Comparing the whole list also fails if the area is reported twice.
    EXPECT_EQ(chosen, QList<QRectF>{QRectF(1400, 870, 40, 30)});
    m_host.settle();
    ASSERT_TRUE(test::ScreenshotHost::answered(call));
    EXPECT_EQ(test::answeredImage(call.value()).size(), QSize(40, 30));
}

TEST_F(ScreenshotSelectionX11Test, SecondSelectionIsRefusedAndTheFirstStillAnswers)
{
    auto first = startSelection();
    auto second = m_host.call(u"captureSelection"_qs);
    ASSERT_TRUE(test::ScreenshotHost::answered(second));
    EXPECT_EQ(test::answerText(second.value()),
              u"error desktop_screenshot_selection_running: 已经在截取题目，请先完成当前框选。"_qs);
    EXPECT_TRUE(overlayShown());

    xdotool({u"key"_qs, u"Escape"_qs});
    ASSERT_TRUE(test::ScreenshotHost::answered(first));
    EXPECT_EQ(test::answerText(first.value()), u"null"_qs);
}

TEST_F(ScreenshotSelectionX11Test, OnlyTheFirstChoiceCounts)
{
    auto call = startSelection();
    // Gives 40 × 20, while the later drag would give 290 × 190 and Escape null. xdotool waits
    // without running the event loop, so the late input can already be queued when the host
    // handles this choice.
    xdotool(drag({300, 400}, {340, 420}));
    // Esc and another drag right after the choice change nothing.
    xdotool(QStringList{u"key"_qs, u"Escape"_qs} + drag({210, 310}, {500, 500}));
    m_host.settle();
    ASSERT_TRUE(test::ScreenshotHost::answered(call));
    EXPECT_EQ(test::answeredImage(call.value()).size(), QSize(40, 20));
    EXPECT_EQ(selection(), nullptr);
    EXPECT_FALSE(overlayShown());
}

} // namespace
} // namespace vantoro
