// The running interview screen without a session: the floating card's steps with a
// recording client, the new-question marks and banners, session errors, the typed question
// that cannot go out, back, the display kept awake, and what leaving leaves behind.

#include "copilot_fixture.h"
#include "support/eventually.h"
#include "support/recording_notifications.h"
#include "ui/interview/session_error_text.h"
#include "ui/interview/copilot_session_state.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/interview_screen_model.h"
#include "ui/scoped_language.h"
#include "utils/fake_navigation.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

// Each call as one line; the command handler is kept for the test to call as the host would.
class RecordingOverlayClient final : public DesktopOverlayClient {
public:
    // The screen owns this client, so the record and the handler live in the test's fixture and
    // are held by reference. They can still be read after the screen, and the client with it, is
    // gone.
    explicit RecordingOverlayClient(QStringList& calls, CommandHandler& handler)
        : m_calls(calls)
        , m_handler(handler)
    {
    }

    QCoro::Task<Result<void>> updateContent(OverlayContent content) override
    {
        // The index is zero-based beside a plain count, so the first of one question reads "0/1".
        // Empty texts still leave their spaces: no current question gives "content -1/1" followed
        // by two spaces. Question, answer and mark go in through one arg call, so a percent sign
        // followed by a digit in a text is not taken for a placeholder.
        m_calls << u"content %1/%2 %3 %4%5"_qs.arg(content.index)
                       .arg(content.total)
                       .arg(content.question, content.answer, content.isLive ? u" live"_qs : QString());
        co_return Ok{};
    }
    QCoro::Task<Result<void>> setHotkeyEnabled(bool enabled) override
    {
        m_calls << (enabled ? u"hotkey on"_qs : u"hotkey off"_qs);
        co_return Ok{};
    }
    void setCommandHandler(CommandHandler handler) override
    {
        // The handler is tested before it is moved from, since its state afterwards is
        // unspecified. An empty one is how the screen withdraws itself.
        m_calls << (handler ? u"handler"_qs : u"no handler"_qs);
        m_handler = std::move(handler);
    }

private:
    QStringList& m_calls;
    CommandHandler& m_handler;
};

// Keeps each call in order, repeats included, so a test can tell one switch from two. The list
// belongs to the fixture and outlives the lock.
class RecordingWakeLock final : public DisplayWakeLock {
public:
    explicit RecordingWakeLock(QList<bool>& states)
        : m_states(states)
    {
    }
    void setEnabled(bool enabled) override { m_states << enabled; }

private:
    QList<bool>& m_states;
};

// An empty question with an answer makes a later chunk for a question already sent: pair("a", {},
// "A1") adds the answer to "a".
InterviewCopilotMessage pair(const QString& id, const QString& question, const QString& answer = {})
{
    return {.id = id, .question = question, .answer = answer};
}

// Messages are fed straight into the session state, and the screen's effects are read back from
// the recorders, so no server connection is needed. Most tests call open() first, because nothing
// is recorded until a screen exists.
class InterviewScreenModelTest : public ::testing::Test {
protected:
    InterviewScreenModelTest()
    {
        // Waits for the view model's initial load to stop running, so that it does not overlap
        // with a test's own settings. EXPECT is used because GoogleTest's fatal assertions cannot
        // be used in a constructor.
        EXPECT_TRUE(test::eventually([&] { return !viewModel.load()->running(); }));
    }

    InterviewScreenModel& open()
    {
        // The new screen is built before the assignment deletes an old one, so a test that opens
        // twice resets the screen first, or two would share the recorders for a moment. The
        // returned reference is valid until that reset.
        screen = std::make_unique<InterviewScreenModel>(
            viewModel, InterviewScreenServices{
                           .notifications = notifications,
                           .navigator = navigator,
                           .wakeLock = std::make_unique<RecordingWakeLock>(wakeLock),
                           .overlay = std::make_unique<RecordingOverlayClient>(overlayCalls, overlayCommand),
                       });
        return *screen;
    }
    CopilotSessionState& session() { return *viewModel.session(); }
    void receive(const InterviewCopilotMessage& message) { session().handleIncomingServerMessage(message); }
    // Empties the record, so each expectation covers only the calls made since the previous one.
    QStringList takeOverlayCalls() { return std::exchange(overlayCalls, {}); }

    // Declared first so that English is in force while the other members are built and until they
    // are gone; the expected texts below are English.
    test::ScopedLanguage english{u"en"_qs};
    test::CopilotServicesFixture services;
    CopilotViewModel viewModel{services.services()};
    test::RecordingNotifications notifications;
    test::FakePageNavigator navigator;
    QList<bool> wakeLock;
    QStringList overlayCalls;
    DesktopOverlayClient::CommandHandler overlayCommand;
    // Declared last so that it is destroyed first: it refers to the view model, the notifications
    // and the navigator, and its clients write to the recorders above.
    std::unique_ptr<InterviewScreenModel> screen;
};

TEST_F(InterviewScreenModelTest, TheCardIsPushedWhenAnyFieldChangesAndFollowsTheHostsCommands)
{
    open();
    // Opening registers the handler and nothing more: no card is pushed while there is no
    // question, and the hotkey is left alone.
    EXPECT_EQ(takeOverlayCalls(), QStringList{u"handler"_qs});

    receive(pair(u"a"_qs, u"Q1"_qs));
    // The message lands before the index moves onto it.
    EXPECT_EQ(takeOverlayCalls(), (QStringList{u"content -1/1  "_qs, u"content 0/1 Q1  live"_qs}));
    // Speech alone adds to the transcript but changes no field of the card, so nothing is pushed.
    receive({.id = u"s"_qs, .sound = u"hello"_qs});
    EXPECT_EQ(takeOverlayCalls(), QStringList{});
    // The empty question in this chunk leaves "Q1" in place; only the answer is filled in.
    receive(pair(u"a"_qs, {}, u"A1"_qs));
    EXPECT_EQ(takeOverlayCalls(), QStringList{u"content 0/1 Q1 A1 live"_qs});
    // A newer pair changes the total and the live mark, though not the question shown.
    receive(pair(u"b"_qs, u"Q2"_qs, u"A2"_qs));
    EXPECT_EQ(takeOverlayCalls(), QStringList{u"content 0/2 Q1 A1"_qs});

    // Already at the first question, so the command stays at 0 instead of going to -1.
    overlayCommand(u"prev"_qs);
    EXPECT_EQ(session().currentQuestionIndex(), 0);
    overlayCommand(u"next"_qs);
    EXPECT_EQ(session().currentQuestionIndex(), 1);
    // The index stops at the last question and does not wrap round.
    overlayCommand(u"next"_qs);
    EXPECT_EQ(session().currentQuestionIndex(), 1);
    // Three commands give one push, because the two that were stopped at an end changed nothing on
    // the card.
    EXPECT_EQ(takeOverlayCalls(), QStringList{u"content 1/2 Q2 A2 live"_qs});

    // With questions present but none current, "prev" moves from -1 to the first one.
    session().setCurrentQuestionIndex(-1);
    takeOverlayCalls();
    overlayCommand(u"prev"_qs);
    EXPECT_EQ(session().currentQuestionIndex(), 0);

    screen.reset();
    // Off although it was never on: the host may have kept it from an earlier screen.
    EXPECT_EQ(takeOverlayCalls().mid(1), (QStringList{u"no handler"_qs, u"hotkey off"_qs}));
    // The handler the host holds is cleared, so a late command cannot reach a screen that is gone.
    EXPECT_FALSE(overlayCommand);
}

TEST_F(InterviewScreenModelTest, CommandsWithoutQuestionsChangeNothing)
{
    open();
    overlayCommand(u"next"_qs);
    overlayCommand(u"prev"_qs);
    // With an empty list the index stays at -1, whereas "prev" from -1 goes to 0 once there is a
    // question.
    EXPECT_EQ(session().currentQuestionIndex(), -1);
}

TEST_F(InterviewScreenModelTest, NewQuestionsAreMarkedInTheWideLayoutUntilSelected)
{
    InterviewScreenModel& model = open();
    // With the jump off, a new question has to be marked, because the screen stays where it is.
    viewModel.settings().setAutoJumpToNewQuestion(false);

    receive(pair(u"a"_qs, u"Q1"_qs, u"A1"_qs));
    receive(pair(u"b"_qs, u"Q2"_qs, u"A2"_qs));
    // More answer text for a question already marked does not mark it a second time.
    receive(pair(u"b"_qs, {}, u" more"_qs));
    // "a" is marked even though it is the current question: being shown is not enough, it has to
    // be selected.
    EXPECT_EQ(model.newQuestionIds(), (QStringList{u"a"_qs, u"b"_qs}));
    // The session's note of the latest answered message has already been used up by the time
    // receive() returns.
    EXPECT_FALSE(session().latestAnsweredMessage());
    EXPECT_EQ(session().currentQuestionIndex(), 0);

    model.selectExpandedQuestion(u"b"_qs);
    EXPECT_EQ(model.newQuestionIds(), QStringList{u"a"_qs});

    viewModel.settings().setAutoJumpToNewQuestion(true);
    receive(pair(u"c"_qs, u"Q3"_qs, u"A3"_qs));
    EXPECT_EQ(session().currentQuestionIndex(), 2);
    // The jump to "c" counts as seeing it, so it gets no mark, and the older mark on "a" is left
    // alone.
    EXPECT_EQ(model.newQuestionIds(), QStringList{u"a"_qs});
    // The wide layout relies on marks; banners belong to the compact one.
    EXPECT_TRUE(notifications.banners.isEmpty());
}

// The keys of the wide list choose by place, past either end to the end itself.
TEST_F(InterviewScreenModelTest, ChoosingAWideQuestionByPlaceStaysInTheListAndClearsItsMark)
{
    InterviewScreenModel& model = open();
    // With no questions there is no end to clamp to, so the choice is ignored.
    model.selectExpandedQuestionAt(1);
    EXPECT_EQ(session().currentQuestionIndex(), -1);

    for (const char* id : {"a", "b", "c"})
        receive(pair(QString::fromLatin1(id), u"Q"_qs, u"A"_qs));
    EXPECT_EQ(model.newQuestionIds(), (QStringList{u"a"_qs, u"b"_qs, u"c"_qs}));
    // The rows run in order on the same model, so each one starts from the marks the previous one
    // left. Place 5 of three questions becomes 2 and clears "c", 1 clears "b", and -1 becomes 0
    // and clears "a".
    const struct {
        int index;
        int shown;
        QStringList left;
    } cases[] = {
        {5, 2, {u"a"_qs, u"b"_qs}},
        {1, 1, {u"a"_qs}},
        {-1, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        model.selectExpandedQuestionAt(c.index);
        EXPECT_EQ(session().currentQuestionIndex(), c.shown);
        EXPECT_EQ(model.newQuestionIds(), c.left);
    }
}

TEST_F(InterviewScreenModelTest, NewQuestionsInTheCompactLayoutJumpOrShowATappableBanner)
{
    InterviewScreenModel& model = open();
    model.setUsesExpandedContent(false);
    viewModel.settings().setAutoJumpToNewQuestion(false);
    // With a target language set, the banner uses the question's translation, so the second one
    // reads "Second" rather than the Chinese original.
    viewModel.settings().setTranslateTo(InterviewCopilotSessionSpeechLanguage::usEnglish);

    receive(pair(u"a"_qs, u"Q1"_qs, u"A1"_qs));
    receive({.id = u"b"_qs, .question = u"问题二"_qs, .answer = u"A2"_qs, .questionTranslation = u"Second"_qs});
    ASSERT_EQ(notifications.banners.size(), 2);
    EXPECT_EQ(notifications.banners[1].title, u"New question"_qs);
    EXPECT_EQ(notifications.banners[1].message, u"Second"_qs);
    EXPECT_EQ(session().currentQuestionIndex(), 0);
    // The tap is called directly, as the notification host would do, and moves to the question its
    // banner announced.
    notifications.banners[1].onTap();
    EXPECT_EQ(session().currentQuestionIndex(), 1);
    // The compact layout leaves no marks, which would otherwise wait for a selection made in the
    // wide list.
    EXPECT_TRUE(model.newQuestionIds().isEmpty());

    viewModel.settings().setAutoJumpToNewQuestion(true);
    receive(pair(u"c"_qs, u"Q3"_qs, u"A3"_qs));
    EXPECT_EQ(session().currentQuestionIndex(), 2);
    // With the jump on, the question is shown at once, so the count stays at the two earlier
    // banners.
    EXPECT_EQ(notifications.banners.size(), 2);
}

TEST_F(InterviewScreenModelTest, SessionErrorsAndNoticesShowOnceTitledByWhatTheyAre)
{
    open();
    // A known report is replaced by advice under its own title, while the next one, already a
    // sentence, is kept word for word under the general title.
    session().setSessionErrorMessage(u"network error"_qs);
    session().setSessionErrorMessage(u"Microphone unavailable"_qs);
    session().setSessionNoticeMessage(u"Headphones unplugged"_qs);
    ASSERT_EQ(notifications.banners.size(), 3);
    EXPECT_EQ(notifications.banners[0].title, u"Network Error"_qs);
    EXPECT_TRUE(notifications.banners[0].message.startsWith(u"Make sure the phone and computer"_qs));
    EXPECT_EQ(notifications.banners[1].title, u"An error occurred, please try again later."_qs);
    EXPECT_EQ(notifications.banners[1].message, u"Microphone unavailable"_qs);
    EXPECT_EQ(notifications.banners[2].title, u"Audio device"_qs);
    // The screen clears each message once it is shown, so it is not reported twice.
    EXPECT_TRUE(session().sessionErrorMessage().isEmpty());
    EXPECT_TRUE(session().sessionNoticeMessage().isEmpty());
}

// Every kind of report the session engine makes, as the running session shows it: sentences
// under a title naming the cause, never a failure's text form.
TEST_F(InterviewScreenModelTest, EverySessionFailureReadsAsASentenceUnderItsCause)
{
    const QString failed = u"An error occurred, please try again later."_qs;
    const QString relayHint = u"Make sure the phone and computer are on the same trusted local network, the desktop "
                              u"relay is running, and Vantoro is allowed through the system firewall. Guest networks "
                              u"or VPN isolation can block the connection."_qs;
    const QString unreadable = u"The interview service sent data that could not be read. Start the interview again."_qs;
    const QString notStarted = u"The interview could not start. Check your network and try again."_qs;
    // Each row gives the raw report, the setter it goes through, and the banner expected from it.
    // Exception names, codes and addresses are replaced by advice, while the reports that are
    // already sentences pass through unchanged, whatever their language. The audio setter is what
    // gives the "Audio device" title.
    const struct {
        QString report;
        bool audio;
        QString title;
        QString message;
    } cases[] = {
        {u"network error"_qs, false, u"Network Error"_qs, relayHint},
        {u"Connection error: NetworkException: The remote host closed the connection (ws://127.0.0.1:9/session)"_qs,
         false, failed,
         u"The connection to the interview service was lost. Check your network, then start the interview again."_qs},
        {u"Failed to process data: FormatException: Server response code is missing"_qs, false, failed, unreadable},
        {u"Failed to get data"_qs, false, failed, unreadable},
        {u"Failed to start interview copilot session: API Error httpStatusCode: 500, businessCode: 0\nResponse: "_qs,
         false, failed, notStarted},
        {u"Failed to start interview copilot session: Exception: quota"_qs, false, failed, notStarted},
        {u"TimeoutException after 0:00:20.000000: interview server connection timed out"_qs, false, failed,
         u"Couldn't reach the interview service. Check your network, then start the interview again."_qs},
        {u"PcRelayClientException(pairing_expired): The pairing code has expired"_qs, false, failed,
         u"This pairing address has expired. Copy a new pairing address from the computer."_qs},
        {u"PcRelayClientException(client_already_connected): Another mobile client is already connected"_qs, false,
         failed, u"Another phone is already connected. Disconnect it on the computer, then try again."_qs},
        {u"PcRelayClientException(authentication_timeout): Pairing authentication timed out"_qs, false, failed,
         relayHint},
        {u"手机音频连接已断开，请重新开始面试。"_qs, false, failed, u"手机音频连接已断开，请重新开始面试。"_qs},
        {u"麦克风采集已中断，请重新开始面试。"_qs, true, u"Audio device"_qs, u"麦克风采集已中断，请重新开始面试。"_qs},
        {u"电脑端音频服务没有响应，请重新启动 Vantoro 后再试。"_qs, true, u"Audio device"_qs,
         u"电脑端音频服务没有响应，请重新启动 Vantoro 后再试。"_qs},
    };
    open();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.report.toStdString());
        // One screen serves all rows, so the earlier banner is removed for the count of one to
        // mean this row's.
        notifications.banners.clear();
        if (row.audio)
            session().setSessionAudioErrorMessage(row.report);
        else
            session().setSessionErrorMessage(row.report);
        ASSERT_EQ(notifications.banners.size(), 1);
        EXPECT_EQ(notifications.banners[0].title, row.title);
        EXPECT_EQ(notifications.banners[0].message, row.message);
        // Guards the message apart from its exact wording: a raw exception text must not reach the
        // user.
        EXPECT_FALSE(sessionErrorIsTextForm(notifications.banners[0].message));
        EXPECT_TRUE(session().sessionErrorMessage().isEmpty());
    }
}

TEST_F(InterviewScreenModelTest, ATypedQuestionThatCannotGoOutClosesItsDialogAndKeepsTheText)
{
    InterviewScreenModel& model = open();
    model.setTypedQuestion(u"  \n "_qs);
    // True means the dialog may close, not that the question was sent. Text made only of
    // whitespace counts as empty.
    EXPECT_TRUE(model.sendTypedQuestion());
    model.setTypedQuestion(u"What is RAII?"_qs);
    // The text is valid, but there is no running session to take it, so this fails later than the
    // blank one and with a different message.
    EXPECT_TRUE(model.sendTypedQuestion());
    EXPECT_EQ(notifications.shown,
              (QStringList{u"error: Input cannot be empty"_qs,
                           u"error: Send failed, please check the connection or try again later"_qs}));
    // The text is kept after the failure, so it need not be typed again.
    EXPECT_EQ(model.typedQuestion(), u"What is RAII?"_qs);
}

TEST_F(InterviewScreenModelTest, BackWithoutASessionLeavesAndLeavingForgetsTheSession)
{
    // Gives the navigator a page to go back from; canPop() turning false below then shows that
    // goBack() left it.
    static_cast<void>(navigator.pushLocation(u"/copilot/interview/session"_qs, {}));
    InterviewScreenModel& model = open();
    // The spy has to be connected before goBack(), or a request for the end dialog would be
    // missed.
    QSignalSpy asked(&model, &InterviewScreenModel::endDialogRequested);
    receive(pair(u"a"_qs, u"Q1"_qs, u"A1"_qs));
    // The display is kept awake from the moment the screen opens, before an interview is started.
    EXPECT_EQ(wakeLock, QList<bool>{true});

    model.goBack();
    EXPECT_EQ(asked.count(), 0);
    EXPECT_FALSE(navigator.canPop());

    screen.reset();
    EXPECT_EQ(wakeLock, (QList<bool>{true, false}));
    // The wake lock is released during destruction, but the session's messages may be cleared a
    // little later, so this is polled.
    EXPECT_TRUE(test::eventually([&] { return session().questionAnswerPairs()->rowCount() == 0; }));
    EXPECT_EQ(session().currentQuestionIndex(), -1);
}

// A start that fails (here the service has no session socket) is told by this screen only for
// one stream; two streams leave it to the settings screen's flow.
TEST_F(InterviewScreenModelTest, AFailedStartIsToldOnlyWithOneStream)
{
    const std::pair<InterviewCopilotSessionMode, QStringList> rows[] = {
        {InterviewCopilotSessionMode::singleStream, {u"error: An error occurred, please try again later."_qs}},
        {InterviewCopilotSessionMode::doubleStream, {}},
    };
    for (const auto& [mode, shown] : rows) {
        SCOPED_TRACE(static_cast<int>(mode));
        // Set before the screen is opened and started, so the whole attempt runs in this mode.
        viewModel.settings().setInterviewMode(mode);
        notifications.shown.clear();
        InterviewScreenModel& model = open();
        model.startInterview();
        // The failure itself reaches the session's error banner either way.
        ASSERT_TRUE(test::eventually([&] { return !model.busy() && !notifications.banners.isEmpty(); }));
        EXPECT_FALSE(model.isConnected());
        // Only error and info toasts are compared, so a toast of another kind does not fail the
        // test.
        const QStringList toasts = notifications.shown.filter(QRegularExpression(u"^(error|info): "_qs));
        EXPECT_EQ(toasts, shown);
        // A banner left from this round would already meet half of the next round's wait.
        notifications.banners.clear();
        screen.reset();
    }
}

// The wide transcript measures each row as it shows it, so a translation switch that alters a
// length counts as a change.
TEST_F(InterviewScreenModelTest, TheTranscriptSignatureMeasuresEachRowAsShown)
{
    InterviewScreenModel& model = open();
    receive({.id = u"a"_qs, .sound = u"你好"_qs, .microphone = u"I see"_qs});
    EXPECT_EQ(model.transcriptSignature(), u"a:2|a:5"_qs);

    viewModel.settings().setTranslateTo(InterviewCopilotSessionSpeechLanguage::usEnglish);
    viewModel.settings().setShowTranslation(ShowTranslation::onlyTranslation);
    // Nothing to show yet shows "...".
    EXPECT_EQ(model.transcriptSignature(), u"a:3|a:5"_qs);
    receive({.id = u"a"_qs, .soundTranslation = u"Hello"_qs});
    // "Hello" has five characters, so the signature changes from "a:3|a:5" although the number of
    // rows is the same.
    EXPECT_EQ(model.transcriptSignature(), u"a:5|a:5"_qs);
}

// Both routes close together when the app goes elsewhere, and either may be deleted first.
TEST_F(InterviewScreenModelTest, AViewModelDisposedFirstLeavesTheScreenNothingToEnd)
{
    // A separate view model is used because this one has to be destroyed before its screen, while
    // the fixture's own must last until the end.
    auto ownViewModel = std::make_unique<CopilotViewModel>(services.services());
    // The overlay is left out here, so the screen must also open and close without one.
    auto own = std::make_unique<InterviewScreenModel>(
        *ownViewModel, InterviewScreenServices{.notifications = notifications,
                                               .navigator = navigator,
                                               .wakeLock = std::make_unique<RecordingWakeLock>(wakeLock)});
    ownViewModel.reset();
    own.reset();
    // The display is released even though the view model is gone by the time the screen is
    // destroyed.
    EXPECT_EQ(wakeLock, (QList<bool>{true, false}));
}

} // namespace
} // namespace vantoro
