// The floating card through a whole interview: the copilot view model on the sandbox's socket,
// the running-session screen's model, and the real host's card, keys and notice on the virtual
// X server.

#include "desktop_host/x11/other_x_client.h"
#include "desktop_host/x11/xdotool.h"
#include "os/x11_global_hotkeys.h"
#include "overlay/desktop_overlay_channel.h"
#include "overlay/overlay_hotkey.h"
#include "overlay/quick_overlay_panel.h"
#include "overlay/share_notice_window.h"
#include "platform/channels/local_messenger_pair.h"
#include "platform/overlay/channel_desktop_overlay_client.h"
#include "ui/overlay/overlay_card_model.h"
#include "sandbox/sandbox_copilot.h"
#include "sandbox/sandbox_sign_in.h"
#include "sandbox_service.h"
#include "support/eventually.h"
#include "support/memory_preference_store.h"
#include "support/recording_notifications.h"
#include "support/running_app.h"
#include "support/test_app_environment.h"
#include "ui/interview/copilot_session_state.h"
#include "ui/interview/interview_screen_model.h"
#include "ui/math/math_service.h"
#include "utils/fake_navigation.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QSet>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using host::HotKeyAction;
using test::eventually;
using test::xdotool;

// The X server's keys, telling the test which of them the host holds.
class WatchedHotkeys final : public host::GlobalHotkeys {
public:
    // Passes the wrapped object's signal on as this object's own, so whoever listens to the
    // wrapper hears the real key presses.
    WatchedHotkeys() { connect(&m_keys, &GlobalHotkeys::pressed, this, &GlobalHotkeys::pressed); }

    bool registerKey(quint32 id, quint32 keysym, Qt::KeyboardModifiers modifiers) override
    {
        // An id counts as held only once the real registration succeeded; a refused key stays out
        // of the set.
        const bool registered = m_keys.registerKey(id, keysym, modifiers);
        if (registered)
            m_held.insert(id);
        return registered;
    }
    void unregisterKey(quint32 id) override
    {
        m_keys.unregisterKey(id);
        m_held.remove(id);
    }

    // Works because the host registers each key under its action's number, so the action can be
    // looked up as an id.
    [[nodiscard]] bool holds(HotKeyAction action) const { return m_held.contains(static_cast<quint32>(action)); }

private:
    host::X11GlobalHotkeys m_keys;
    QSet<quint32> m_held;
};

// Wires the whole path in one process: sandbox audio steps feed the view model, the screen model
// sends its content over m_overlayChannels, and the host's overlay at the other end shows it. Keys
// pressed on the X server travel back the same way.
class OverlayInterviewX11Test : public ::testing::Test {
protected:
    OverlayInterviewX11Test()
    {
        test::TestAppEnvironment environment(m_sandbox.baseUrl());
        m_sandbox.applyTo(environment.environment.settings);
        // The clock is picked out before the environment is moved into the app, so the test can
        // still advance it.
        m_clock = environment.clock;
        m_app.start(std::move(environment.environment));
    }

    void SetUp() override
    {
        // A fatal assertion here keeps the test body from running; GoogleTest does not allow one
        // in the constructor.
        ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_qs);
        test::signInToSandbox(scope(), m_sandbox);
        m_viewModel = test::makeSandboxCopilotViewModel(scope(), *m_clock, m_wallClock, m_sandbox.baseUrl(),
                                                        m_capture.appSide(), m_recorders);
        m_screen = std::make_unique<InterviewScreenModel>(
            *m_viewModel,
            InterviewScreenServices{.notifications = m_notifications,
                                    .navigator = m_navigator,
                                    .overlay = makeDesktopOverlayClient(m_overlayChannels.appSide())});
    }

    DependencyScope& scope() { return m_app.app().scope(); }
    // Dereferences the view model's session, so call it only while there is one, as after the
    // interview has connected.
    CopilotSessionState& session() { return *m_viewModel->session(); }
    void sendAudioForSteps(int steps) { test::sendAudioForSteps(m_host, m_frames, steps); }

    // The cast holds because makePanel below builds this very type. There must already be a panel,
    // which the test ensures by waiting for overlay mode first.
    host::QuickOverlayPanel& panel() { return *static_cast<host::QuickOverlayPanel*>(m_overlay.panel()); }
    OverlayCardModel& card() { return *panel().rootObject()->property("model").value<OverlayCardModel*>(); }
    QQuickItem& cardBody() { return *panel().rootObject()->findChild<QQuickItem*>(u"overlayCardBody"_qs); }
    double bodyOffset() { return cardBody().property("contentY").toDouble(); }
    // Zero or less when the answer fits on the card, and then there is nothing to scroll.
    double bodyScrollRange() { return cardBody().property("contentHeight").toDouble() - cardBody().height(); }

    bool cardShows(const QString& position, const QString& title, bool live)
    {
        // All three values must match at the same moment. They are polled because the content
        // reaches the card through messages rather than a direct call.
        return eventually(
            [&] { return card().positionText() == position && card().title() == title && card().isLive() == live; });
    }
    bool inOverlayMode(bool overlay)
    {
        // Exposure is asked of the panel rather than visibility, so the card must really be on the
        // screen. The main window must be in the opposite state, since the card takes its place.
        return eventually([&] {
            return m_overlay.isOverlayMode() == overlay && panel().isExposed() == overlay
                && m_app.view().isVisible() != overlay;
        });
    }
    void pressWithHotKeys(const QString& key) { xdotool({u"key"_qs, u"ctrl+alt+super+"_qs + key}); }

    void clickNoticeButton()
    {
        auto& notice = *static_cast<host::ShareNoticeWindow*>(m_overlay.notice());
        // buttonArea is measured from the notice's own corner, so the window's position is added
        // to get the screen point xdotool needs.
        const QPoint button = notice.geometry().topLeft() + host::ShareNoticeWindow::buttonArea().center();
        xdotool({u"mousemove"_qs, QString::number(button.x()), QString::number(button.y()), u"click"_qs, u"1"_qs});
    }

    sandbox::SandboxService m_sandbox;
    test::RunningApp m_app;
    test::VirtualClock* m_clock = nullptr;
    SystemClock m_wallClock;
    LocalMessengerPair m_capture;
    test::ScriptedCaptureHost m_host{m_capture.hostSide()};
    test::ScriptedAudioRecorders m_recorders;
    qint64 m_frames = 0;

    LocalMessengerPair m_overlayChannels;
    test::MemoryPreferenceStore m_hostPreferences;
    WatchedHotkeys m_keys;
    // Declared after the channels, the app, the preferences and the keys it is built with, so it
    // is destroyed before them.
    host::DesktopOverlayChannel m_overlay{
        m_overlayChannels.hostSide(), m_app.view(), m_hostPreferences, m_keys,
        host::DesktopOverlayChannel::Windows{
            .makePanel
            = [this](
                  QSize size) { return std::make_unique<host::QuickOverlayPanel>(size, &scope().get<MathService>()); },
            .makeNotice =
                [](std::function<void()> acknowledged) {
                    return std::make_unique<host::ShareNoticeWindow>(std::move(acknowledged));
                },
        }};

    test::RecordingNotifications m_notifications;
    test::FakePageNavigator m_navigator;
    std::unique_ptr<CopilotViewModel> m_viewModel;
    // Built on *m_viewModel and declared after it, so the screen model goes first at destruction.
    std::unique_ptr<InterviewScreenModel> m_screen;
};

TEST_F(OverlayInterviewX11Test, TheHotKeyCardFollowsTheInterviewUntilItEnds)
{
    ASSERT_TRUE(m_app.show());
    m_screen->startInterview();
    // The toggle key is taken when the interview starts, before any card exists; pressing it
    // earlier would reach nobody.
    ASSERT_TRUE(eventually([&] { return m_screen->isConnected() && m_keys.holds(HotKeyAction::toggle); }));
    EXPECT_FALSE(m_keys.holds(HotKeyAction::next)) << "the other keys wait for the card";
    sendAudioForSteps(5); // the first question and its whole answer
    ASSERT_TRUE(eventually([&] { return session().currentAnswer().endsWith(u"稳定性建设。"_qs); }));

    // The key shows the current question and its answer and hides the main window; the notice
    // comes with the first card.
    pressWithHotKeys(u"space"_qs);
    ASSERT_TRUE(inOverlayMode(true));
    ASSERT_TRUE(cardShows(u"1/1"_qs, u"请简单介绍一下你自己。"_qs, true));
    EXPECT_EQ(card().answer(), session().currentAnswer());
    ASSERT_TRUE(m_overlay.notice());
    EXPECT_TRUE(m_overlay.notice()->isShown());

    // The next pair moves the total, and the shown question is no longer the live one.
    sendAudioForSteps(5);
    // The position is the shown question over the total: 1/1 becomes 1/2 when a second question
    // arrives. The first one stays on the card and merely stops being live.
    ASSERT_TRUE(cardShows(u"1/2"_qs, u"请简单介绍一下你自己。"_qs, false));
    EXPECT_EQ(session().currentQuestionIndex(), 0) << "new questions do not take over the card";

    // Arrows move the session's current question; the card follows.
    pressWithHotKeys(u"Right"_qs);
    // Moving to the last question makes the card live again, 2/2, and going back to 1/2 ends that.
    ASSERT_TRUE(cardShows(u"2/2"_qs, u"你在项目中如何保证服务的高可用？"_qs, true));
    EXPECT_EQ(session().currentQuestionIndex(), 1);
    pressWithHotKeys(u"Left"_qs);
    ASSERT_TRUE(cardShows(u"1/2"_qs, u"请简单介绍一下你自己。"_qs, false));
    EXPECT_EQ(session().currentQuestionIndex(), 0);

    // The long third answer, on the smallest card, scrolls by the keys.
    sendAudioForSteps(5);
    ASSERT_TRUE(eventually([&] { return session().questionAnswerPairs()->rowCount() == 3; }));
    // The card still shows the first of three questions, so it takes two presses to reach 3/3.
    pressWithHotKeys(u"Right"_qs);
    pressWithHotKeys(u"Right"_qs);
    ASSERT_TRUE(cardShows(u"3/3"_qs, u"如何估算一个接口需要的实例数？"_qs, true));
    ASSERT_TRUE(eventually([&] { return card().answer().endsWith(u"\\end{pmatrix}$$"_qs); }))
        << card().answer().toStdString();
    pressWithHotKeys(u"minus"_qs);
    // The right edge stays at 1416: the default card is 576 + 840, the smaller one 786 + 630. The
    // top stays at 24.
    ASSERT_TRUE(eventually([&] { return panel().geometry() == QRect(786, 24, 630, 450); }))
        << "shrunk around the top-right corner";
    EXPECT_EQ(m_hostPreferences.value(u"vtro_overlay_size_index"_qs).value(), PreferenceValue(qint64(0)));
    // The range is awaited before the key is pressed, because without any overflow a press would
    // move nothing and the comparison below would say little.
    ASSERT_TRUE(eventually([&] { return bodyScrollRange() > 0; })) << "the answer is longer than the card";
    pressWithHotKeys(u"Down"_qs);
    EXPECT_TRUE(eventually([&] {
        // One press scrolls by 60% of the visible height, but not past the end. With 400 visible
        // and 500 hidden the offset becomes 240; with only 150 hidden it stops at 150.
        return qFuzzyCompare(bodyOffset(), std::min(cardBody().height() * 0.6, bodyScrollRange()));
    })) << bodyOffset();
    pressWithHotKeys(u"Up"_qs);
    EXPECT_TRUE(eventually([&] { return bodyOffset() == 0; })) << bodyOffset();
    pressWithHotKeys(u"equal"_qs);
    // One step up from size 0 gives back the default size, stored as index 1, with its left edge
    // at 1416 - 840 = 576.
    ASSERT_TRUE(eventually([&] { return panel().geometry() == QRect(576, 24, 840, 600); }));
    EXPECT_EQ(m_hostPreferences.value(u"vtro_overlay_size_index"_qs).value(), PreferenceValue(qint64(1)));

    // Acknowledged, the notice stays away when the card comes back.
    clickNoticeButton();
    // The notice object remains after the click and is only hidden, so it can be asked again once
    // the card has been closed and reopened.
    ASSERT_TRUE(eventually([&] { return !m_overlay.notice()->isShown(); }));
    EXPECT_EQ(m_hostPreferences.value(u"vtro_overlay_share_notice_acknowledged"_qs).value(), PreferenceValue(true));
    pressWithHotKeys(u"space"_qs);
    ASSERT_TRUE(inOverlayMode(false));
    pressWithHotKeys(u"space"_qs);
    ASSERT_TRUE(inOverlayMode(true));
    // Checked at once rather than polled: inOverlayMode has already waited until the card is up,
    // which is when the notice came the first time.
    EXPECT_FALSE(m_overlay.notice()->isShown());

    // Ending the session takes the card away, brings the window back and lets the keys go.
    m_screen->endInterview(false);
    // Each poll also moves the virtual clock on by 100 ms, so that waits measured by that clock
    // can run out while the session ends.
    ASSERT_TRUE(eventually([&] {
        m_clock->advance(100ms);
        return !m_screen->isConnected();
    }));
    ASSERT_TRUE(inOverlayMode(false));
    EXPECT_FALSE(panel().isVisible());
    EXPECT_FALSE(m_keys.holds(HotKeyAction::toggle));
    // The server refuses a combination that another client holds, so a granted grab shows that the
    // host really released it, beyond what WatchedHotkeys has recorded. 0x20 is the keysym of the
    // space bar.
    test::OtherXClient other;
    EXPECT_TRUE(other.grab(0x20, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4))
        << "the key is free for other programs";
}

} // namespace
} // namespace vantoro
