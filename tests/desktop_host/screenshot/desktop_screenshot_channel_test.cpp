/*
 * Checks the screenshot service from the app's side: calls go in over a channel, and the answers,
 * the grabbed areas and the order of hide, grab and restore are looked at afterwards. A scripted
 * grabber takes the place of the screen, and a virtual clock drives the delay before a grab and
 * the time the notice stays. A capture therefore finishes only after the clock has moved on. The
 * selection tests also send real key events, to see which of them the running selection takes.
 */
#include "desktop_host/support/screenshot_host.h"
#include "desktop_host/support/scripted_screen_grabber.h"
#include "platform/channels/local_messenger_pair.h"
#include "screenshot/hidden_around_grab.h"
#include "screenshot/screenshot_notice.h"
#include "screenshot/screenshot_selection_session.h"
#include "support/eventually.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::answerText;

// A host window that writes down when it leaves and comes back.
class RecordingWindow final : public host::HiddenAroundGrab {
public:
    explicit RecordingWindow(QStringList& log)
        : m_log(log)
    {
    }
    void hideForGrab() override { m_log.append(u"hide"_qs); }
    void restoreAfterGrab() override { m_log.append(u"restore"_qs); }

private:
    QStringList& m_log;
};

class DesktopScreenshotChannelTest : public ::testing::Test {
protected:
    DesktopScreenshotChannelTest()
    {
        // The recording window joins those that leave during a grab. It and the grabber write to
        // the same log, so the log shows the order across both.
        m_host.service.capture().hideDuringGrabs(m_window);
        m_grabber.onGrab = [this] { m_log.append(u"grab"_qs); };
    }

    [[nodiscard]] Result<QVariant> capturePrimaryDisplay()
    {
        auto call = m_host.call(u"capturePrimaryDisplay"_qs);
        // The capture waits on the virtual clock between hiding the windows and grabbing, so
        // without settling there would be no answer to read.
        m_host.settle();
        EXPECT_TRUE(test::ScreenshotHost::answered(call));
        return call.value();
    }

    test::ScriptedScreenGrabber m_grabber;
    test::ScreenshotHost m_host{m_grabber};
    QStringList m_log;
    // Keeps a reference to the log, which is therefore declared before it.
    RecordingWindow m_window{m_log};
};

// Asking and requesting give the same answer here: both report what the grabber says at that
// moment, so a change between calls shows in the next one.
TEST_F(DesktopScreenshotChannelTest, PermissionMapSaysWhetherTheSessionCanGrab)
{
    for (const bool granted : {true, false}) {
        m_grabber.granted = granted;
        for (const QString& method : {u"checkPermissions"_qs, u"requestPermissions"_qs}) {
            auto call = m_host.call(method, QVariantMap{{u"sources"_qs, QStringList{u"system"_qs}}});
            ASSERT_TRUE(test::ScreenshotHost::answered(call));
            ASSERT_TRUE(call.value().ok()) << answerText(call.value()).toStdString();
            EXPECT_EQ(call.value().value().toMap(), (QVariantMap{{u"screen_capture_granted"_qs, granted}}))
                << method.toStdString();
        }
    }
}

TEST_F(DesktopScreenshotChannelTest, RefusedCapturesAndUnknownMethodsNeverGrab)
{
    const QString denied = u"error screen_capture_permission_denied: 未获得屏幕录制权限，请在系统设置中允许后重试。"_qs;
    struct Case {
        bool granted;
        QString method;
        QString answer;
    };
    // The unknown methods run with the permission granted, so their refusal cannot come from a
    // missing one. The last row differs from a real method just in its first letter, since names
    // are matched by case.
    const Case cases[] = {
        {false, u"capturePrimaryDisplay"_qs, denied},
        {false, u"captureSelection"_qs, denied},
        {true, u"captureWindow"_qs, u"not implemented"_qs},
        {true, u"CapturePrimaryDisplay"_qs, u"not implemented"_qs},
    };
    for (const Case& c : cases) {
        m_grabber.granted = c.granted;
        auto call = m_host.call(c.method);
        ASSERT_TRUE(test::ScreenshotHost::answered(call)) << c.method.toStdString();
        EXPECT_EQ(answerText(call.value()), c.answer) << c.method.toStdString();
        EXPECT_EQ(m_host.service.channel().selection(), nullptr) << c.method.toStdString();
    }
    EXPECT_TRUE(m_grabber.grabbed().isEmpty());
    // An empty log means that a refused call does not even make the windows leave, so nothing
    // flickers for the user.
    EXPECT_TRUE(m_log.isEmpty());
}

TEST_F(DesktopScreenshotChannelTest, WholePrimaryScreenIsGrabbedWhileTheHostWindowsAreAway)
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    auto call = m_host.call(u"capturePrimaryDisplay"_qs, u"ignored"_qs);
    // The call arrives asynchronously, so the test waits for the hide before it moves the clock.
    // Otherwise the time could pass before the delay has begun.
    ASSERT_TRUE(test::eventually([&] { return m_log == QStringList{u"hide"_qs}; }));
    m_host.clock.advance(host::kGrabSettleDelay - std::chrono::milliseconds(1));
    EXPECT_EQ(m_log, QStringList{u"hide"_qs}); // the windows get their whole time to leave
    m_host.clock.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(test::ScreenshotHost::answered(call));

    EXPECT_EQ(m_log, (QStringList{u"hide"_qs, u"grab"_qs, u"restore"_qs}));
    EXPECT_EQ(m_grabber.grabbed(), QList<QRect>{QRect(QPoint(0, 0), screen)});
    const QString text = call.value().value().toString();
    EXPECT_TRUE(text.startsWith(u"data:image/png;base64,"_qs));
    // Some base64 writers break long lines, and a line break would not belong in the data URL.
    EXPECT_FALSE(text.contains(u'\n'));
    const QImage image = test::answeredImage(call.value());
    EXPECT_EQ(image.size(), screen);
    EXPECT_EQ(image.pixelColor(0, 0), m_grabber.fill);
}

TEST_F(DesktopScreenshotChannelTest, NoticeFollowsEachCaptureForThreeSeconds)
{
    host::ScreenshotNotice& notice = m_host.service.notice();
    EXPECT_FALSE(notice.isVisible());
    ASSERT_TRUE(capturePrimaryDisplay().ok());
    EXPECT_TRUE(notice.isVisible());
    m_host.clock.advance(std::chrono::milliseconds(2000));

    // A second capture hides the notice around its grab, then shows it for a full while again.
    bool noticeShownAtGrab = true;
    // Replaces the fixture's hook, so grabs in this test are no longer written to the log.
    m_grabber.onGrab = [&] { noticeShownAtGrab = notice.isVisible(); };
    ASSERT_TRUE(capturePrimaryDisplay().ok());
    EXPECT_FALSE(noticeShownAtGrab);
    EXPECT_TRUE(notice.isVisible());
    // 2000 ms of the first showing had already passed before the second capture. If its timer
    // still ran, the notice would go early; being visible 1 ms before the full time shows that the
    // wait began anew.
    m_host.clock.advance(host::ScreenshotNotice::kShownFor - std::chrono::milliseconds(1));
    EXPECT_TRUE(notice.isVisible());
    m_host.clock.advance(std::chrono::milliseconds(1));
    EXPECT_FALSE(notice.isVisible());
}

// The windows must come back even when the grab gives no image, so the log still ends with
// restore. The answer is a capture failure and not the permission one, because the permission is
// there.
TEST_F(DesktopScreenshotChannelTest, GrabGivingNothingIsACaptureFailureWithoutNotice)
{
    m_grabber.givesImages = false;
    EXPECT_EQ(answerText(capturePrimaryDisplay()),
              u"error desktop_screenshot_capture_failed: 截取屏幕失败，请确认屏幕录制权限后重试。"_qs);
    EXPECT_FALSE(m_host.service.notice().isVisible());
    EXPECT_EQ(m_log, (QStringList{u"hide"_qs, u"grab"_qs, u"restore"_qs}));
}

TEST_F(DesktopScreenshotChannelTest, CapturesRunOneAtATime)
{
    auto first = m_host.call(u"capturePrimaryDisplay"_qs);
    auto second = m_host.call(u"capturePrimaryDisplay"_qs);
    m_host.settle();
    ASSERT_TRUE(test::ScreenshotHost::answered(first));
    // The second capture hides the windows again only after the first has restored them. Had both
    // run together, two hides would stand next to each other and one restore could bring the
    // windows back during the other's grab.
    EXPECT_EQ(m_log, (QStringList{u"hide"_qs, u"grab"_qs, u"restore"_qs, u"hide"_qs}));
    EXPECT_FALSE(second.done());

    m_host.settle();
    ASSERT_TRUE(test::ScreenshotHost::answered(second));
    EXPECT_EQ(m_log, (QStringList{u"hide"_qs, u"grab"_qs, u"restore"_qs, u"hide"_qs, u"grab"_qs, u"restore"_qs}));
    EXPECT_TRUE(first.value().ok());
    EXPECT_TRUE(second.value().ok());
}

// Takes the keys that reach it while it has the focus.
class FocusedWindow final : public QWindow {
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys.append(event->key()); }
};

// The selection sees keys meant for other windows while it runs. It lets A through and goes on,
// but takes Esc, which ends it with null as the answer, and the focused window does not get that
// key.
TEST_F(DesktopScreenshotChannelTest, SecondSelectionIsRefusedFirstAndOnlyEscapeIsTakenFromOtherWindows)
{
    FocusedWindow focused;
    focused.show();
    auto first = m_host.call(u"captureSelection"_qs);
    // The selection opens asynchronously. The permission may be withdrawn only after that, or the
    // first call would be refused as well.
    ASSERT_TRUE(test::eventually([&] { return m_host.service.channel().selection() != nullptr; }));

    m_grabber.granted = false; // the running selection is named before the missing permission
    auto second = m_host.call(u"captureSelection"_qs);
    ASSERT_TRUE(test::ScreenshotHost::answered(second));
    EXPECT_EQ(answerText(second.value()),
              u"error desktop_screenshot_selection_running: 已经在截取题目，请先完成当前框选。"_qs);

    QTest::keyClick(&focused, Qt::Key_A);
    EXPECT_EQ(focused.keys, QList<int>{Qt::Key_A});
    EXPECT_FALSE(first.done());
    QTest::keyClick(&focused, Qt::Key_Escape);
    ASSERT_TRUE(test::ScreenshotHost::answered(first));
    EXPECT_EQ(answerText(first.value()), u"null"_qs);
    EXPECT_EQ(focused.keys, QList<int>{Qt::Key_A});
    EXPECT_EQ(m_host.service.channel().selection(), nullptr);

    // Once over, Esc belongs to the windows again.
    QTest::keyClick(&focused, Qt::Key_Escape);
    EXPECT_EQ(focused.keys, (QList<int>{Qt::Key_A, Qt::Key_Escape}));
}

TEST(DesktopScreenshotServiceTest, GoingWithASelectionOpenClosesItsOverlaysAndAnswersNull)
{
    test::ScriptedScreenGrabber grabber;
    test::VirtualClock clock;
    LocalMessengerPair pair;
    // Held in an optional so that the test can end the service early. Grabber, clock and channel
    // pair are declared before it and outlive it, so the answer can still reach the app.
    std::optional<host::DesktopScreenshotService> service(std::in_place, pair.hostSide(), grabber, clock);
    const MethodChannel app(host::DesktopScreenshotChannel::channelName(), pair.appSide());
    test::Pending<Result<QVariant>> call(app.invokeMethod(u"captureSelection"_qs));
    ASSERT_TRUE(test::eventually([&] { return service->channel().selection() != nullptr; }));
    const std::vector<host::ScreenshotSelectionOverlay*> overlays = service->channel().selection()->overlays();
    ASSERT_FALSE(overlays.empty());
    // A QPointer turns null when its window is destroyed, which makes the deletion visible. The
    // plain pointers in the list would just dangle after the reset.
    const QPointer<QWindow> overlay = overlays.front();

    service.reset();
    // The overlays may be deleted later from the event loop, so the test waits instead of checking
    // at once.
    EXPECT_TRUE(test::eventually([&] { return overlay.isNull(); }));
    // Going away counts as a cancelled selection: the caller gets the same null as after Esc and
    // is not left waiting.
    ASSERT_TRUE(test::ScreenshotHost::answered(call));
    EXPECT_EQ(answerText(call.value()), u"null"_qs);
}

} // namespace
} // namespace vantoro
