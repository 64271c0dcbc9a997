// A whole interview through the copilot view model against the sandbox's session server,
// with the desktop host's capture scripted: from the first load to the recorded minutes.

#include "data/repositories/interview/interview_preferences_repository.h"
#include "data/repositories/interview/interview_repository.h"
#include "data/repositories/user/user_rating_repository.h"
#include "data/services/analytics/app_analytics_service.h"
#include "data/services/app_settings/app_settings_provider.h"
#include "platform/channels/local_messenger_pair.h"
#include "sandbox_copilot.h"
#include "sandbox_service.h"
#include "sandbox_sign_in.h"
#include "support/eventually.h"
#include "support/pending.h"
#include "support/printers.h"
#include "support/recording_notifications.h"
#include "support/run_task.h"
#include "support/running_app.h"
#include "support/test_app_environment.h"
#include "ui/interview/cooldown_active_exception.h"
#include "ui/interview/copilot_answer_instructions.h"
#include "ui/interview/copilot_hotwords.h"
#include "ui/interview/copilot_resume_list.h"
#include "ui/interview/copilot_session_state.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/copilot_view_model.h"
#include "ui/interview/interview_screen_model.h"
#include "ui/scoped_language.h"
#include "utils/clock.h"
#include "utils/fake_navigation.h"

#include <QMutex>
#include <QNetworkAccessManager>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

// Runs the app against the sandbox service and gives each test a copilot view model whose capture
// host is scripted. Tests judge a session from both ends: by the view model's state, and by the
// lines the sandbox logs, from which the socket's messages are read back.
class CopilotInterviewEndToEndTest : public testing::Test {
protected:
    CopilotInterviewEndToEndTest()
    {
        test::TestAppEnvironment environment(m_sandbox.baseUrl());
        m_sandbox.applyTo(environment.environment.settings);
        // Kept so that tests can pass time by advancing this clock; the view model is built on the
        // same one.
        m_clock = environment.clock;
        m_app.start(std::move(environment.environment));
        test::signInToSandbox(scope(), m_sandbox);
    }

    DependencyScope& scope() { return m_app.app().scope(); }

    std::unique_ptr<CopilotViewModel> makeViewModel()
    {
        // The view model speaks through the app side of the messenger pair and m_host answers on
        // the other side, so starting and stopping capture show up in the host's record.
        return test::makeSandboxCopilotViewModel(scope(), *m_clock, m_wallClock, m_sandbox.baseUrl(),
                                                 m_messengers.appSide(), m_recorders);
    }

    // The session's text frames the sandbox received, parsed.
    QList<Json> sessionMessages()
    {
        const QMutexLocker lock(&m_mutex);
        QList<Json> messages;
        for (const QString& line : std::as_const(m_log)) {
            // The prefix is 16 characters long with its closing space, so mid(16) leaves just the
            // JSON text.
            if (line.startsWith(u"session message "_qs))
                messages << Json::parse(line.mid(16).toStdString());
        }
        return messages;
    }
    QList<Json> settingsMessages()
    {
        QList<Json> settings;
        for (const Json& message : sessionMessages()) {
            // A message with a diagnostics key is a report; whatever else arrives counts as a
            // settings message.
            if (!message.contains("diagnostics"))
                settings << message;
        }
        return settings;
    }
    // The remainder: with three messages of which two are settings, this gives 1.
    qsizetype diagnosticsMessages() { return sessionMessages().size() - settingsMessages().size(); }
    bool logged(const QString& line)
    {
        const QMutexLocker lock(&m_mutex);
        // Matches a whole line, not a part of one.
        return m_log.contains(line);
    }

    void sendAudioForSteps(int steps) { test::sendAudioForSteps(m_host, m_frames, steps); }

    // The message expected when the named values are sent and the rest left blank. The knowledge
    // base is a Json because it has three states: null where the message says nothing of it, else
    // true or false. An ordered_json compares its keys in sequence, so their order is checked as
    // well.
    static Json fiveKeys(const char* question, const char* cut, const char* tier, Json knowledgeBase,
                         const char* prompt)
    {
        return Json{{"question", question},
                    {"cut", cut},
                    {"model_tier", tier},
                    {"knowledge_base", std::move(knowledgeBase)},
                    {"answer_instruction", prompt}};
    }

    // The mutex and the log come before the sandbox, so they outlive the callback that writes to
    // them. Reads of m_log take the same lock.
    QMutex m_mutex;
    QStringList m_log;
    sandbox::SandboxService m_sandbox{{.log = [this](const QString& line) {
        const QMutexLocker lock(&m_mutex);
        m_log << line;
    }}};
    test::RunningApp m_app;
    test::VirtualClock* m_clock = nullptr;
    SystemClock m_wallClock;
    LocalMessengerPair m_messengers;
    test::ScriptedCaptureHost m_host{m_messengers.hostSide()};
    test::ScriptedAudioRecorders m_recorders;
    qint64 m_frames = 0;
};

TEST_F(CopilotInterviewEndToEndTest, AWholeInterviewThroughTheViewModel)
{
    std::unique_ptr<CopilotViewModel> viewModel = makeViewModel();
    // The first load has ended by the time makeViewModel returns, so its result can be checked
    // without a wait.
    ASSERT_EQ(viewModel->load()->resultKind(), CommandBase::ResultKind::Ok);
    auto& preferences = scope().get<InterviewPreferencesRepository>();
    // Read through the repository rather than the view model. The speed tier and the enabled
    // knowledge base appear again in the first two socket messages below.
    EXPECT_EQ(test::runTask(preferences.getSpeechLanguage()).value(),
              u"InterviewCopilotSessionSpeechLanguage.cnMandarin"_qs);
    EXPECT_EQ(test::runTask(preferences.getSilenceTimeout()).value(), 800);
    EXPECT_EQ(test::runTask(preferences.getKnowledgeBaseEnabled()).value(), true);
    EXPECT_EQ(test::runTask(preferences.getAutoJumpToNewQuestion()).value(), false);
    EXPECT_EQ(test::runTask(preferences.getModelTier()).value(), u"speed"_qs);

    test::Pending<bool> started(test::finished(viewModel->startInterviewCopilotSession()->execute()));
    ASSERT_TRUE(test::eventually([&] { return started.done(); }));
    const auto& outcome = viewModel->startInterviewCopilotSession()->result();
    ASSERT_TRUE(outcome && outcome->ok()) << (outcome ? outcome->failure()->toString().toStdString() : "none");
    EXPECT_EQ(outcome->value(), InterviewSessionStartOutcome::started);
    EXPECT_TRUE(m_host.isCapturing());
    EXPECT_EQ(m_host.sourcesOfLast(u"start"_qs), (QStringList{u"system"_qs, u"microphone"_qs}));
    // Waiting for the first report is enough: both settings messages are expected to have arrived
    // before it.
    ASSERT_TRUE(test::eventually([&] { return diagnosticsMessages() == 1; }));
    // The opening values go out as two messages, the tier in the first and the knowledge base in
    // the second.
    EXPECT_EQ(settingsMessages(),
              (QList<Json>{fiveKeys("", "", "speed", nullptr, ""), fiveKeys("", "", "", true, "")}));
    for (const Json& message : sessionMessages()) {
        if (message.contains("diagnostics")) {
            EXPECT_EQ(message.at("diagnostics").size(), 23u);
        }
    }

    // The scripted interview: two questions with their answers, two lines of each side.
    CopilotSessionState& session = *viewModel->session();
    sendAudioForSteps(11);
    ASSERT_TRUE(test::eventually([&] { return session.speechToTextMessages()->rowCount() == 4; }));
    EXPECT_EQ(session.questionAnswerPairs()->rowCount(), 2);
    // Jumping to new questions is off, as read above, so the first question stays current although
    // the latest answered message already belongs to the second.
    EXPECT_EQ(session.currentQuestionIndex(), 0);
    EXPECT_EQ(session.currentQuestion(), u"请简单介绍一下你自己。"_qs);
    EXPECT_TRUE(session.currentAnswer().startsWith(u"面试官您好"_qs));
    EXPECT_EQ(session.latestAnsweredMessageId(), u"qa-2-round-1"_qs);
    EXPECT_TRUE(session.isRecording());

    // A typed question is answered; a second one at once must wait.
    ASSERT_TRUE(session.sendUserInputQuestion(u"你为什么想加入我们？"_qs).value());
    // Nothing has let time pass since the question before, so the refusal names the whole 5
    // seconds.
    const Result<bool> tooSoon = session.sendUserInputQuestion(u"还有呢？"_qs);
    ASSERT_TRUE(tooSoon.error());
    EXPECT_EQ(tooSoon.failure()->toString(), u"Cooldown active, please wait 5 seconds."_qs);
    // Two spoken questions and one typed; the refused one adds no pair.
    ASSERT_TRUE(test::eventually([&] { return session.questionAnswerPairs()->rowCount() == 3; }));
    // The cut acts on the current question, so the typed one has to be selected first. Its id,
    // typed-1, is what the cut message carries below.
    ASSERT_TRUE(session.selectQuestionById(u"typed-1"_qs));
    EXPECT_TRUE(session.cutOffCurrentQuestion());
    ASSERT_TRUE(test::eventually([&] { return session.currentAnswer() == u"（已按你的要求停止作答）"_qs; }));

    // Tier, knowledge base and prompt changes reach the socket.
    ASSERT_TRUE(viewModel->settings().setInterviewModelTier(u"pro"_qs));
    viewModel->settings().setInterviewKnowledgeBaseEnabled(false);
    const auto added = test::runTask(viewModel->answerInstructions().addInterviewAnswerInstruction(
        InterviewAnswerInstruction(u"简洁"_qs, u"回答控制在三句话以内"_qs)));
    ASSERT_TRUE(added.ok());
    // Two messages from the start, then one each for the typed question, the cut, the tier, the
    // knowledge base and the prompt make 7. The refused question sent nothing.
    ASSERT_TRUE(test::eventually([&] { return settingsMessages().size() == 7; }));
    // Skips the two opening messages. Each later one fills in only the value that changed and
    // leaves the others blank or null.
    EXPECT_EQ(settingsMessages().mid(2),
              (QList<Json>{fiveKeys("你为什么想加入我们？", "", "", nullptr, ""),
                           fiveKeys("", "typed-1", "", nullptr, ""), fiveKeys("", "", "pro", nullptr, ""),
                           fiveKeys("", "", "", false, ""), fiveKeys("", "", "", nullptr, "回答控制在三句话以内")}));

    // Diagnostics again after ten seconds on the clock.
    m_clock->advance(10s);
    ASSERT_TRUE(test::eventually([&] { return diagnosticsMessages() == 2; }));

    m_clock->advance(3min);
    // Not awaited yet, so that the reset below is asked for while the close is still under way.
    test::Pending<bool> closed(test::finished(viewModel->closeConnection()));
    // A reset during the close waits for it: nothing of this session reaches the next.
    test::Pending<bool> reset(test::finished(viewModel->resetInterview()));
    EXPECT_FALSE(reset.done());
    // The three pairs are still there, which shows that the reset has cleared nothing before the
    // close ends.
    EXPECT_EQ(session.questionAnswerPairs()->rowCount(), 3);
    ASSERT_TRUE(test::eventually([&] {
        // Time moves only when the test moves it, so each poll advances the clock to let anything
        // the close waits for on it come due.
        m_clock->advance(100ms);
        return closed.done() && reset.done();
    }));
    EXPECT_EQ(session.questionAnswerPairs()->rowCount(), 0);
    // No question is current once the list is empty, and -1 says so.
    EXPECT_EQ(session.currentQuestionIndex(), -1);
    EXPECT_EQ(m_host.methodsCalled().last(), u"stop"_qs);
    EXPECT_FALSE(session.isRecording());
    // The clock moved 10 seconds and 3 minutes, plus steps of 100 ms during the close: a little
    // over 190 seconds, recorded as 3 minutes.
    EXPECT_EQ(scope().get<UserRatingRepository>().getTotalInterviewDuration().value(), 3);
    // The sandbox notes the end of the socket on its own side, possibly later than the view model,
    // hence another wait.
    EXPECT_TRUE(test::eventually([&] { return logged(u"session closed"_qs); }));
}

TEST_F(CopilotInterviewEndToEndTest, LeavingMidSessionStopsTheHostsCapture)
{
    std::unique_ptr<CopilotViewModel> viewModel = makeViewModel();
    test::Pending<bool> started(test::finished(viewModel->startInterviewCopilotSession()->execute()));
    ASSERT_TRUE(test::eventually([&] { return started.done(); }));
    ASSERT_TRUE(m_host.isCapturing());

    // Nobody calls closeConnection here: destroying the view model has to end the session and the
    // capture by itself. The clock and the host belong to the fixture and stay usable.
    viewModel.reset();
    EXPECT_TRUE(test::eventually([&] {
        m_clock->advance(100ms);
        return !m_host.isCapturing();
    }));
    EXPECT_EQ(m_host.methodsCalled().last(), u"stop"_qs);
    EXPECT_TRUE(test::eventually([&] { return logged(u"session closed"_qs); }));
}

// The running interview screen over a real session: it starts in the settings' mode, sends
// a typed question and makes the next one wait, and back asks to end before it leaves.
TEST_F(CopilotInterviewEndToEndTest, TheScreenEndsAConnectedSessionBeforeLeaving)
{
    // Fixed because the notification below is compared word for word in English.
    const test::ScopedLanguage english(u"en"_qs);
    std::unique_ptr<CopilotViewModel> viewModel = makeViewModel();
    test::FakePageNavigator navigator;
    // Puts the session page on the fake navigator, so that leaving has a page to pop. The task
    // ends when that page is popped.
    test::Pending<QVariant> shown(navigator.pushLocation(u"/copilot/interview/session"_qs, {}));
    test::RecordingNotifications notifications;
    // The screen model works on a view model it does not own, so the view model is created first
    // and outlives it.
    auto screen = std::make_unique<InterviewScreenModel>(
        *viewModel, InterviewScreenServices{.notifications = notifications, .navigator = navigator});
    QSignalSpy endAsked(screen.get(), &InterviewScreenModel::endDialogRequested);

    // The desktop's default captures both sides: two streams.
    ASSERT_FALSE(screen->singleStream());
    screen->startInterview();
    ASSERT_TRUE(test::eventually([&] { return screen->isConnected(); }));
    EXPECT_EQ(m_host.sourcesOfLast(u"start"_qs), (QStringList{u"system"_qs, u"microphone"_qs}));

    screen->setTypedQuestion(u"你为什么想加入我们？"_qs);
    EXPECT_TRUE(screen->sendTypedQuestion());
    // An accepted question empties the field.
    EXPECT_EQ(screen->typedQuestion(), QString());
    screen->setTypedQuestion(u"还有呢？"_qs);
    EXPECT_FALSE(screen->sendTypedQuestion());
    // A refused question stays in the field, so the user can send it again after the wait.
    EXPECT_EQ(screen->typedQuestion(), u"还有呢？"_qs);
    EXPECT_EQ(notifications.shown, QStringList{u"info: Please wait 5 seconds before sending again"_qs});
    // No audio was sent in this test, so the one pair is the typed question; the refused one made
    // none.
    ASSERT_TRUE(test::eventually([&] { return viewModel->session()->questionAnswerPairs()->rowCount() == 1; }));

    // While connected, going back only asks for the end dialog: the signal comes once and the page
    // stays.
    screen->goBack();
    ASSERT_EQ(endAsked.count(), 1);
    EXPECT_EQ(endAsked.at(0).at(0).toBool(), true);
    EXPECT_FALSE(shown.done());

    screen->endInterview(true);
    // The page is popped as soon as the end is confirmed; the capture and the session are given
    // time to finish below.
    EXPECT_TRUE(shown.done());
    // From here on only the view model is left to finish the close and clear the questions.
    screen.reset();
    EXPECT_TRUE(test::eventually([&] {
        m_clock->advance(100ms);
        return !m_host.isCapturing() && viewModel->session()->questionAnswerPairs()->rowCount() == 0;
    }));
    EXPECT_EQ(m_host.methodsCalled().last(), u"stop"_qs);
    EXPECT_TRUE(test::eventually([&] { return logged(u"session closed"_qs); }));
}

// The settings screens' catalogs as the sandbox serves them.
TEST_F(CopilotInterviewEndToEndTest, RegionsTermsAndResumePagesFromTheSandbox)
{
    std::unique_ptr<CopilotViewModel> viewModel = makeViewModel();
    CopilotEdgeNodes& edges = viewModel->edgeNodes();
    ASSERT_EQ(edges.interviewEdgeNodes().size(), 6);
    const auto nodeNamed = [&](const char16_t* id) {
        for (const InterviewEdgeNode& node : edges.interviewEdgeNodes()) {
            if (node.id == QStringView(id))
                return node;
        }
        // An id that is not in the list gives a default-constructed node.
        return InterviewEdgeNode{};
    };
    // The answer tells whether the node was taken: sh-2 and sg-2 are refused, fra-1 is accepted.
    EXPECT_FALSE(edges.selectInterviewEdgeNode(nodeNamed(u"sh-2")));
    EXPECT_FALSE(edges.selectInterviewEdgeNode(nodeNamed(u"sg-2")));
    EXPECT_TRUE(edges.selectInterviewEdgeNode(nodeNamed(u"fra-1")));

    test::Pending<bool> measured(test::finished(edges.measureInterviewEdgeLatencies()));
    ASSERT_TRUE(test::eventually([&] { return measured.done(); }));
    const auto millis = [&](const char16_t* id) {
        const InterviewEdgeLatency latency = edges.interviewEdgeLatencyForNode(nodeNamed(id));
        // A node without a measured time gives -1.
        return latency.duration ? latency.duration->count() : -1;
    };
    // Only the order of the times is checked, bj-1 before fra-1 before usw-1, not the figures
    // themselves.
    EXPECT_LT(millis(u"bj-1"), millis(u"fra-1"));
    EXPECT_LT(millis(u"fra-1"), millis(u"usw-1"));
    EXPECT_TRUE(edges.interviewEdgeLatencyForNode(nodeNamed(u"hk-1")).isUnreachable());
    EXPECT_TRUE(edges.serviceLatency().duration.has_value());

    CopilotHotwords& terms = viewModel->hotwords();
    // Terms are trimmed and compared without regard to case, and the first spelling is kept: "
    // raft " repeats "Raft" and is dropped, which leaves Raft and Go.
    ASSERT_TRUE(test::runTask(terms.replaceInterviewHotwords({u"Raft"_qs, u" raft "_qs, u"Go"_qs})).ok());
    // Loaded again, so the comparison covers what was stored and not just the list held since the
    // replacement.
    ASSERT_TRUE(test::runTask(terms.reloadInterviewHotwords()).ok());
    EXPECT_EQ(terms.interviewHotwords(), (QList<InterviewHotword>{{u"Raft"_qs}, {u"Go"_qs}}));
    const auto generated = test::runTask(terms.generateInterviewHotwords());
    ASSERT_TRUE(generated.ok());
    // The generated term carries the id of the resume chosen in the settings, which shows that the
    // request was made for that one. The record must hold a resume here, since it is dereferenced.
    EXPECT_EQ(generated.value().items.first().text, u"Resume-"_qs + viewModel->settings().record().resume->id);

    const CopilotResumeList& resumes = viewModel->resumeList();
    // The first page came with the initial load, so the loop starts at 2.
    for (int page = 2; page <= 3; ++page) {
        viewModel->loadMoreResumes();
        // Waits for each page to come in before the next one is asked for.
        ASSERT_TRUE(test::eventually([&] { return !viewModel->listResumes()->running(); }));
    }
    // Three pages hold 6 resumes together, and after the last one the list reports that no more
    // remain.
    EXPECT_EQ(resumes.resumes().size(), 6);
    EXPECT_FALSE(resumes.hasMoreResumes());
    EXPECT_TRUE(logged(u"GET /api/resumes?page=3"_qs));
}

} // namespace
} // namespace vantoro
