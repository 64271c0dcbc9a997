/*
 * Takes real pictures of an X screen through the screenshot host and checks their size and pixels,
 * then the permission answer. The fixture shows a window of known place and colour before a test
 * body runs. Requests go to m_host, which is built on m_grabber; settle lets the pending work run,
 * and then the answer is read and turned back into an image for comparison.
 */
#include "desktop_host/support/screenshot_host.h"
#include "desktop_host/x11/known_window.h"
#include "os/linux_screen_grabber.h"
#include "screenshot/screenshot_notice.h"
#include "support/eventually.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::KnownWindow;

// Real grabs from the virtual X server (1440 × 900) that the test set-up starts.
class ScreenshotGrabX11Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_qs);
        m_known.show();
        ASSERT_TRUE(test::eventually([&] { return m_known.isExposed(); }));
    }

    [[nodiscard]] Result<QVariant> capturePrimaryDisplay()
    {
        auto call = m_host.call(u"capturePrimaryDisplay"_qs);
        m_host.settle();
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(test::ScreenshotHost::answered(call));
        return call.value();
    }

    host::LinuxScreenGrabber m_grabber;
    test::ScreenshotHost m_host{m_grabber};
    KnownWindow m_known{QRect(200, 300, 320, 240)};
};

TEST_F(ScreenshotGrabX11Test, WholeScreenIsAPngShowingTheWindowsButNeverTheNotice)
{
    host::ScreenshotNotice& notice = m_host.service.notice();
    notice.announce();
    // Until the notice is really on the screen, its absence from the picture would prove nothing.
    ASSERT_TRUE(test::eventually([&] { return notice.isExposed(); }));
    const QPoint noticeMargin = notice.geometry().topLeft() + QPoint(3, 3); // beside its text
    // The notice has to lie wholly above the known window, or it could cover the pixels checked
    // below.
    ASSERT_LT(notice.geometry().bottom(), m_known.geometry().top());

    const Result<QVariant> answer = capturePrimaryDisplay();
    const QImage image = test::answeredImage(answer);
    ASSERT_EQ(image.size(), QSize(1440, 900)) << test::answerText(answer).left(80).toStdString();
    EXPECT_EQ(image.pixel(m_known.geometry().center()), KnownWindow::kColour);
    EXPECT_EQ(image.pixel(m_known.geometry().topLeft()), KnownWindow::kColour);
    // QRect's bottomRight is the last pixel inside, (519, 539), so one step further, (520, 540),
    // must show something else.
    EXPECT_NE(image.pixel(m_known.geometry().bottomRight() + QPoint(1, 1)), KnownWindow::kColour);
    EXPECT_NE(image.pixelColor(noticeMargin), QColor(24, 24, 27)); // the notice's own colour
    EXPECT_TRUE(notice.isVisible());
}

TEST_F(ScreenshotGrabX11Test, AreaPastTheScreenEdgeIsClippedToIt)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // The area starts at x = 519 - 9 = 510 and y = 880, so clipping its 4000 × 100 to the screen
    // leaves 930 × 20.
    test::Pending<Result<QString>> captured(m_host.service.capture().capture(
        screen, QRectF(m_known.geometry().right() - 9, 880, 4000, 100), host::ScreenshotMessages::display()));
    m_host.settle();
    ASSERT_TRUE(captured.done());
    ASSERT_TRUE(captured.value().ok());
    const QImage image = test::answeredImage(captured.value().value());
    EXPECT_EQ(image.size(), QSize(1440 - (m_known.geometry().right() - 9), 20));
}

TEST_F(ScreenshotGrabX11Test, AnX11SessionMayGrabAndAWaylandOneNeverThroughXWayland)
{
    struct Case {
        const char* variable;
        QByteArray value;
        bool granted;
    };
    const Case cases[] = {
        {"XDG_SESSION_TYPE", "x11", true},
        {"XDG_SESSION_TYPE", "wayland", false},
        {"WAYLAND_DISPLAY", "wayland-0", false},
    };
    for (const Case& c : cases) {
        const QByteArray saved = qgetenv(c.variable);
        qputenv(c.variable, c.value);
        auto call = m_host.call(u"checkPermissions"_qs);
        const bool answered = test::ScreenshotHost::answered(call);
        // Restored before the assertions, which could leave the test early. A null value from
        // qgetenv means the variable was unset, so it is removed rather than set to empty.
        saved.isNull() ? qunsetenv(c.variable) : qputenv(c.variable, saved);
        ASSERT_TRUE(answered);
        EXPECT_EQ(call.value().value().toMap().value(u"screen_capture_granted"_qs), QVariant(c.granted))
            << c.variable << "=" << c.value.constData();
    }
}

} // namespace
} // namespace vantoro
