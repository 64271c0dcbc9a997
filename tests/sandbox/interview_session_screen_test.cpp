// The running interview in the real app against the sandbox, with the desktop host's capture
// scripted: a sign-in that expires mid-session, and the walk a user takes through the screen.

#include "data/repositories/user/user_repository.h"
#include "interview_session_script.h"
#include "routing/route_page.h"
#include "routing/router.h"
#include "sandbox_service.h"
#include "sandbox_sign_in.h"
#include "support/shown_items.h"
#include "support/eventually.h"
#include "support/running_app.h"
#include "support/scripted_capture_host.h"
#include "support/test_app_environment.h"
#include "ui/interview/copilot_session_state.h"
#include "ui/interview/copilot_view_model.h"
#include "ui/interview/interview_screen_model.h"
#include "ui/interview/interview_settings_route_host.h"
#include "utils/notification/flash_notification.h"

#include <QMutex>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;

class InterviewSessionScreenTest : public testing::Test {
protected:
    InterviewSessionScreenTest()
    {
        test::TestAppEnvironment environment(m_sandbox.baseUrl());
        m_sandbox.applyTo(environment.environment.settings);
        m_clock = environment.clock;
        m_app.start(std::move(environment.environment));
        test::signInToSandbox(m_app.app().scope(), m_sandbox);
    }

    // The settings route, then the session route over it with the settings' view model, as
    // 开始面试 on the settings screen opens it.
    InterviewScreenModel* openSession()
    {
        Router& router = m_app.router();
        m_settingsPage.emplace(router.pushLocation(u"/copilot/interview/settings"_qs));
        auto* settings = m_app.waitForPath(u"/copilot/interview/settings"_qs)
            ? qobject_cast<InterviewSettingsRouteHost*>(router.currentPage()->viewModel())
            : nullptr;
        if (!settings || !test::eventually([&] { return !settings->viewModel()->load()->running(); }))
            return nullptr;
        m_sessionPage.emplace(
            router.pushLocation(u"/copilot/interview/session"_qs, QVariant::fromValue(settings->viewModel())));
        return m_app.waitForPath(u"/copilot/interview/session"_qs)
            ? qobject_cast<InterviewScreenModel*>(router.currentPage()->viewModel())
            : nullptr;
    }

    bool start(InterviewScreenModel& screen)
    {
        screen.startInterview();
        return test::eventually([&] {
            m_clock->advance(100ms);
            return screen.isConnected();
        });
    }

    [[nodiscard]] QList<QQuickItem*> visibleAll(const QString& objectName)
    {
        return test::shownItems(m_app.view(), objectName);
    }
    [[nodiscard]] QQuickItem* visible(const QString& objectName) { return test::shownItem(m_app.view(), objectName); }
    [[nodiscard]] bool click(const QString& objectName) { return test::clickShown(m_app.view(), objectName); }
    void click(QQuickItem* item) { test::clickItem(m_app.view(), item); }
    // Audio the scripted host sends until the sandbox's interview reached step `steps`.
    void hearSteps(qint64 steps)
    {
        const qint64 frames = steps * sandbox::interview_session_script::kAudioMsPerStep / 20;
        for (; m_framesSent < frames; ++m_framesSent)
            m_host.sendFrame(u"system"_qs, QByteArray(640, '\0'), m_framesSent);
    }
    [[nodiscard]] bool logged(const QString& line)
    {
        const QMutexLocker lock(&m_mutex);
        return m_log.contains(line);
    }

    [[nodiscard]] QStringList toasts()
    {
        QStringList messages;
        const ToastQueue* queue = m_app.app().scope().get<FlashNotificationManager>().toasts();
        for (int row = 0; row < queue->rowCount(); ++row)
            messages.append(queue->data(queue->index(row), ToastQueue::MessageRole).toString());
        return messages;
    }

    QMutex m_mutex;
    QStringList m_log;
    sandbox::SandboxService m_sandbox{{.log = [this](const QString& line) {
        const QMutexLocker lock(&m_mutex);
        m_log.append(line);
    }}};
    test::VirtualClock* m_clock = nullptr;
    qint64 m_framesSent = 0;
    test::RunningApp m_app;
    test::ScriptedCaptureHost m_host{m_app.hostSide()};
    std::optional<QCoro::Task<QVariant>> m_settingsPage;
    std::optional<QCoro::Task<QVariant>> m_sessionPage;
};

TEST_F(InterviewSessionScreenTest, ASignInThatExpiresMidSessionEndsOnTheSignInPageWithTheCaptureStopped)
{
    ASSERT_TRUE(m_app.show());
    InterviewScreenModel* screen = openSession();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(start(*screen));
    ASSERT_TRUE(m_host.isCapturing());

    // Any request of the signed-in user during the session, answered 401.
    m_sandbox.refuseNextProfileRequest();
    QCoro::Task<Result<UserProfile>> profile = m_app.app().scope().get<UserRepository>().getUserProfile();

    ASSERT_TRUE(m_app.waitForPath(u"/login"_qs));
    EXPECT_TRUE(test::eventually([&] {
        m_clock->advance(100ms);
        return !m_host.isCapturing();
    }));
    EXPECT_EQ(m_host.methodsCalled().last(), u"stop"_qs);
    EXPECT_TRUE(toasts().contains(u"登录已过期，请重新登录"_qs));
}

// The walk of a user through a wide window, by what the screen shows and names: start, the
// columns fill and follow, the transcript read back, an earlier question, a typed question and
// a second one too soon, the cut, the end that keeps the screen, a new start, and back.
TEST_F(InterviewSessionScreenTest, TheScreensOwnDialogsDimThePageBehindThemInThePageStack)
{
    InterviewScreenModel* screen = openSession();
    ASSERT_NE(screen, nullptr);
    // The page's edge, well away from a centred dialog.
    const QPoint edge(5, m_app.view().height() / 2);
    const int undimmed = qGray(m_app.view().grabWindow().pixel(edge));
    for (const QString& name : {u"interviewEndDialog"_qs, u"interviewSendDialog"_qs}) {
        SCOPED_TRACE(name.toStdString());
        QObject* dialog = m_app.view().rootObject()->findChild<QObject*>(name);
        ASSERT_TRUE(dialog && QMetaObject::invokeMethod(dialog, "open"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->property("opened").toBool(); }));
        EXPECT_LT(qGray(m_app.view().grabWindow().pixel(edge)), undimmed * 0.6);
        QMetaObject::invokeMethod(dialog, "close");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->property("visible").toBool(); }));
    }
}

TEST_F(InterviewSessionScreenTest, AUserWalksThroughARunningInterview)
{
    ASSERT_TRUE(m_app.show());
    InterviewScreenModel* screen = openSession();
    ASSERT_NE(screen, nullptr);
    CopilotSessionState& session = *screen->session();

    ASSERT_TRUE(click(u"sessionStartOrEnd"_qs));
    ASSERT_TRUE(test::eventually([&] {
        m_clock->advance(100ms);
        return screen->isConnected();
    }));
    // Two rounds of the sandbox's interview: more than the columns hold.
    const auto round = static_cast<qint64>(sandbox::interview_session_script::stepsPerRound());
    hearSteps(2 * round);
    ASSERT_TRUE(test::eventually([&] { return session.questionAnswerPairs()->rowCount() == 6; }));
    EXPECT_EQ(visible(u"desktop-question-list"_qs)->property("count").toInt(), 6);
    EXPECT_NE(visible(u"answerMarkdown"_qs), nullptr);
    QQuickItem* transcript = visible(u"desktop-transcript-list"_qs);
    ASSERT_NE(transcript, nullptr);
    EXPECT_EQ(transcript->property("count").toInt(), session.speechToTextMessages()->rowCount());

    // Reading back up the transcript: the next entry brings the notice, which brings the end.
    ASSERT_TRUE(test::eventually([&] {
        QMetaObject::invokeMethod(transcript, "movementStarted");
        // Off the top first: a drag the list ignored while it moved itself left it there.
        transcript->setProperty("contentY", transcript->property("originY").toReal() + 1);
        transcript->setProperty("contentY", transcript->property("originY"));
        QMetaObject::invokeMethod(transcript, "movementEnded");
        return !transcript->findChild<QObject*>(u"transcriptFollow"_qs)->property("following").toBool();
    }));
    hearSteps(2 * round + 1);
    ASSERT_TRUE(click(u"transcriptFollowTailNotice"_qs));
    EXPECT_TRUE(test::eventually([&] { return visible(u"transcriptFollowTailNotice"_qs) == nullptr; }));

    // An earlier question.
    QList<QQuickItem*> items = visibleAll(u"questionTimelineItem"_qs);
    std::sort(items.begin(), items.end(),
              [](QQuickItem* a, QQuickItem* b) { return a->property("index").toInt() < b->property("index").toInt(); });
    click(items.first());
    EXPECT_EQ(session.currentQuestionIndex(), 0);

    // A typed question is answered as a new question; a second one within 5 s must wait.
    for (const QString& question : {u"你为什么想加入我们？"_qs, u"还有呢？"_qs}) {
        ASSERT_TRUE(click(u"sessionSendQuestion"_qs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return visible(u"interviewSendText"_qs) != nullptr; }));
        visible(u"interviewSendText"_qs)->setProperty("text", question);
        ASSERT_TRUE(click(u"interviewSendConfirm"_qs));
    }
    EXPECT_TRUE(test::eventually([&] { return toasts().contains(u"请等待 5 秒后再发送"_qs); }));
    EXPECT_NE(visible(u"interviewSendText"_qs), nullptr);
    EXPECT_EQ(screen->typedQuestion(), u"还有呢？"_qs);
    QTest::keyClick(&m_app.view(), Qt::Key_Escape);
    ASSERT_TRUE(test::eventually([&] { return session.questionAnswerPairs()->rowCount() == 7; }));

    // The typed question is cut off.
    ASSERT_TRUE(session.selectQuestionById(u"typed-1"_qs));
    ASSERT_TRUE(click(u"sessionCutOff"_qs));
    EXPECT_TRUE(test::eventually([&] { return session.currentAnswer() == u"（已按你的要求停止作答）"_qs; }));

    // 结束面试 keeps the screen, and 开始面试 starts again. A click within a double-click's time
    // of the start would be taken as its second click, which a user ending the interview is not.
    QObject* settling = m_app.view().rootObject()->findChild<QObject*>(u"sessionStartClickSettling"_qs);
    ASSERT_NE(settling, nullptr);
    ASSERT_TRUE(test::eventually([&] { return !settling->property("running").toBool(); }));
    ASSERT_TRUE(click(u"sessionStartOrEnd"_qs));
    ASSERT_TRUE(click(u"interviewEndConfirm"_qs));
    EXPECT_TRUE(test::eventually([&] {
        m_clock->advance(100ms);
        return !screen->isConnected() && !m_host.isCapturing();
    }));
    EXPECT_EQ(m_app.router().path(), u"/copilot/interview/session"_qs);
    ASSERT_TRUE(click(u"sessionStartOrEnd"_qs));
    ASSERT_TRUE(test::eventually([&] {
        m_clock->advance(100ms);
        return screen->isConnected();
    }));

    // Back asks to end first; ending leaves, and the sandbox hears the close.
    ASSERT_TRUE(click(u"sessionBack"_qs));
    ASSERT_TRUE(click(u"interviewEndConfirm"_qs));
    EXPECT_TRUE(m_app.waitForPath(u"/copilot/interview/settings"_qs));
    EXPECT_TRUE(test::eventually([&] {
        m_clock->advance(100ms);
        return !m_host.isCapturing() && logged(u"session closed"_qs);
    }));
}

} // namespace
} // namespace vantoro
