// The running session as the screens see it: the two list models with exact signals, the
// current question, the answered-question signal, typed questions with their wait, cut-off.

#include "support/virtual_clock.h"
#include "ui/interview/cooldown_active_exception.h"
#include "ui/interview/copilot_session_state.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;

// Feeds hand-made server messages and typed questions into a CopilotSessionState and checks the
// rows, signals, current question and outgoing settings that follow. Messages are partial updates
// joined by id: a field left empty here does not erase what an earlier message with that id
// brought, so a test can send the question first and the answer later. Outgoing traffic ends in
// the fixture's link, which records it in sent, and time moves only when a test advances the
// virtual clock.
InterviewCopilotMessage message(const QString& id, const QString& question = {}, const QString& answer = {},
                                const QString& sound = {}, const QString& microphone = {})
{
    return {.id = id, .question = question, .answer = answer, .sound = sound, .microphone = microphone};
}

class CopilotSessionStateTest : public ::testing::Test {
protected:
    CopilotSessionStateTest()
    {
        // In Fatal mode the testers abort the run as soon as a model's signals and its contents
        // disagree, so every test in the fixture also checks the models' consistency.
        m_pairsTester.emplace(state.questionAnswerPairs(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        m_transcriptTester.emplace(state.speechToTextMessages(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    // Turns the three possible outcomes into text. A cooldown is told from other failures by its
    // type and shown with its seconds left, as in "wait 5"; "not sent" is a normal result holding
    // false, not a failure.
    QString outcomeOfTypedQuestion(const QString& text)
    {
        const Result<bool> outcome = state.sendUserInputQuestion(text);
        if (outcome.error()) {
            const auto* cooldown = dynamic_cast<const CooldownActiveException*>(outcome.failure().get());
            return cooldown ? u"wait "_qs + QString::number(cooldown->secondsLeft()) : outcome.failure()->toString();
        }
        return outcome.value() ? u"sent"_qs : u"not sent"_qs;
    }

    test::VirtualClock clock;
    // Two separate switches: the link can be down, or up with a write that fails. The link's
    // lambdas read them on each call, so a test can flip them halfway.
    bool connected = true;
    bool writesSucceed = true;
    QList<InterviewCopilotInSessionSettings> sent;
    CopilotSessionState state{CopilotSessionLink{
                                  .isConnected = [this] { return connected; },
                                  .send =
                                      [this](const InterviewCopilotInSessionSettings& settings) {
                                          // Only settings that were really written are recorded,
                                          // so sent.last() is the last successful send.
                                          if (connected && writesSucceed)
                                              sent << settings;
                                          return connected && writesSucceed;
                                      },
                              },
                              clock};

private:
    // Declared after state so that the testers are destroyed before the models they watch.
    std::optional<QAbstractItemModelTester> m_pairsTester;
    std::optional<QAbstractItemModelTester> m_transcriptTester;
};

TEST_F(CopilotSessionStateTest, TypedQuestionsWaitFiveSecondsBetweenSends)
{
    struct Case {
        std::chrono::milliseconds gap;
        const char16_t* second;
    };
    // Seconds left are rounded up: after 300 ms 4.7 s remain and show as 5, after 4200 ms 0.8 s
    // remain and show as 1. At exactly 5000 ms the wait is over.
    for (const Case& c : {Case{300ms, u"wait 5"}, Case{4200ms, u"wait 1"}, Case{5000ms, u"sent"}}) {
        // The clock is not rewound between cases, so without the reset the next case's first
        // question would still fall within the previous wait.
        state.reset();
        ASSERT_EQ(outcomeOfTypedQuestion(u"Why Rust?"_qs), u"sent"_qs);
        clock.advance(c.gap);
        EXPECT_EQ(outcomeOfTypedQuestion(u"And Go?"_qs), QString::fromUtf16(c.second)) << c.gap.count() << " ms";
    }
}

TEST_F(CopilotSessionStateTest, OnlyASentQuestionStartsTheWaitAndResetForgetsIt)
{
    writesSucceed = false;
    EXPECT_EQ(outcomeOfTypedQuestion(u" spaced "_qs), u"not sent"_qs);
    writesSucceed = true;
    // Accepted with no time passed, which shows that the failed write above started no wait.
    EXPECT_EQ(outcomeOfTypedQuestion(u" spaced "_qs), u"sent"_qs);
    // The text goes out untrimmed.
    EXPECT_EQ(sent.last().question, u" spaced "_qs);
    clock.advance(1s);
    // Only one second of the five has passed, so it must be the reset that lets the next question
    // through.
    state.reset();
    EXPECT_EQ(outcomeOfTypedQuestion(u"again"_qs), u"sent"_qs);
    connected = false;
    // The wait from "again" is still running, yet the outcome is "not sent" and not "wait 5": the
    // connection is looked at before the wait.
    EXPECT_EQ(outcomeOfTypedQuestion(u"offline"_qs), u"not sent"_qs);
}

TEST_F(CopilotSessionStateTest, ListModelsInsertAndChangeExactlyTheRowsTouched)
{
    auto* pairs = state.questionAnswerPairs();
    auto* transcript = state.speechToTextMessages();
    QSignalSpy pairInserts(pairs, &QAbstractItemModel::rowsInserted);
    QSignalSpy pairChanges(pairs, &QAbstractItemModel::dataChanged);
    QSignalSpy lineInserts(transcript, &QAbstractItemModel::rowsInserted);
    QSignalSpy lineChanges(transcript, &QAbstractItemModel::dataChanged);

    state.handleIncomingServerMessage(message(u"a"_qs, {}, {}, u"Tell me about"_qs));
    state.handleIncomingServerMessage(message(u"b"_qs, u"Why us?"_qs, {}, u"Why us"_qs, u"Well"_qs));
    // "a" has only speech, so it gives a transcript line but no pair. "b" gives one pair and two
    // lines, one for each speaker.
    EXPECT_EQ(pairs->rowCount(), 1);
    EXPECT_EQ(transcript->rowCount(), 3);
    // "a" arrived first: once it has a question its row goes before "b"'s.
    state.handleIncomingServerMessage(message(u"a"_qs, u"Tell me about yourself"_qs));
    ASSERT_EQ(pairInserts.size(), 2);
    // Argument 1 of rowsInserted is the first new row.
    EXPECT_EQ(pairInserts.last().at(1).toInt(), 0);
    EXPECT_EQ(pairs->data(pairs->index(0), InterviewMessageListModel::IdRole), u"a"_qs);
    EXPECT_EQ(pairChanges.size(), 0);

    state.handleIncomingServerMessage(message(u"b"_qs, {}, u"Because"_qs));
    ASSERT_EQ(pairChanges.size(), 1);
    // "b" moved from row 0 to row 1 when "a" was inserted before it, and its answer must be
    // reported there.
    EXPECT_EQ(pairChanges.last().at(0).toModelIndex().row(), 1);
    EXPECT_EQ(lineChanges.size(), 0);

    // The user's speech of "a" goes after its interviewer line, before "b"'s lines.
    state.handleIncomingServerMessage(message(u"a"_qs, {}, {}, {}, u"I build"_qs));
    // Each line is inserted with its own signal: one for "a", two for "b", and now the user's line
    // of "a".
    ASSERT_EQ(lineInserts.size(), 4);
    EXPECT_EQ(lineInserts.last().at(1).toInt(), 1);
    EXPECT_EQ(transcript->data(transcript->index(1), InterviewMessageListModel::TextRole), u"I build"_qs);
    EXPECT_EQ(transcript->data(transcript->index(1), InterviewMessageListModel::FromMicrophoneRole), true);
    EXPECT_EQ(pairChanges.size(), 1);
    // The revision counts handled messages, five so far, and not the rows they touched.
    EXPECT_EQ(state.messageRevision(), 5);
}

TEST_F(CopilotSessionStateTest, TheCurrentQuestionFollowsTheFirstPairAndStaysWhereTheUserPutIt)
{
    QSignalSpy indexChanges(&state, &CopilotSessionState::currentQuestionIndexChanged);
    state.handleIncomingServerMessage(message(u"t"_qs, {}, {}, u"hello"_qs));
    // Speech without a question makes no pair, so there is nothing to be current yet.
    EXPECT_EQ(state.currentQuestionIndex(), -1);
    EXPECT_EQ(indexChanges.size(), 0);
    for (int i = 0; i < 4; ++i)
        state.handleIncomingServerMessage(message(QString::number(i), u"Q"_qs + QString::number(i)));
    EXPECT_EQ(state.currentQuestionIndex(), 0);
    EXPECT_EQ(state.currentQuestion(), u"Q0"_qs);
    ASSERT_TRUE(state.selectQuestionById(u"3"_qs));
    state.handleIncomingServerMessage(message(u"4"_qs, u"Q4"_qs));
    // A user's choice is not moved by a question that arrives later.
    EXPECT_EQ(state.currentQuestionIndex(), 3);
    // "t" is a known message but has no pair, so it cannot be selected and the current question
    // stays.
    EXPECT_FALSE(state.selectQuestionById(u"t"_qs));
    EXPECT_EQ(state.currentQuestionIndex(), 3);
    // The two changes are -1 to 0 with the first pair and 0 to 3 with the selection; the refused
    // selection adds none.
    EXPECT_EQ(indexChanges.size(), 2);
}

TEST_F(CopilotSessionStateTest, AQuestionIsReportedAnsweredOnce)
{
    QSignalSpy answered(&state, &CopilotSessionState::latestAnsweredMessageChanged);
    state.handleIncomingServerMessage(message(u"q"_qs, u"Why?"_qs));
    EXPECT_FALSE(state.latestAnsweredMessage());
    state.handleIncomingServerMessage(message(u"q"_qs, {}, u"Because"_qs));
    ASSERT_TRUE(state.latestAnsweredMessage());
    EXPECT_EQ(state.latestAnsweredMessage()->question, u"Why?"_qs);
    state.clearLatestAnsweredMessage();
    state.handleIncomingServerMessage(message(u"q"_qs, {}, u"Because, longer"_qs));
    EXPECT_FALSE(state.latestAnsweredMessage());
    // One signal for the first answer and one for the clearing. The longer answer to the same
    // question is not reported again.
    EXPECT_EQ(answered.size(), 2);
}

TEST_F(CopilotSessionStateTest, CutOffNamesTheCurrentMessageAndNeedsOne)
{
    // With no current message there is no id to name, so nothing is sent.
    EXPECT_FALSE(state.cutOffCurrentQuestion());
    EXPECT_TRUE(sent.isEmpty());
    state.handleIncomingServerMessage(message(u"m7"_qs, u"Walk me through"_qs));
    EXPECT_TRUE(state.cutOffCurrentQuestion());
    EXPECT_EQ(sent.last(), InterviewCopilotInSessionSettings{.cut = u"m7"_qs});
    connected = false;
    EXPECT_FALSE(state.cutOffCurrentQuestion());
}

TEST_F(CopilotSessionStateTest, ResetRemovesEveryRowAndTheCurrentQuestion)
{
    state.handleIncomingServerMessage(message(u"a"_qs, u"Q"_qs, u"A"_qs, u"s"_qs, u"m"_qs));
    QSignalSpy removed(state.speechToTextMessages(), &QAbstractItemModel::rowsRemoved);
    state.reset();
    // The message filled two transcript lines, and both go in a single removal.
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(state.questionAnswerPairs()->rowCount(), 0);
    EXPECT_EQ(state.speechToTextMessages()->rowCount(), 0);
    EXPECT_EQ(state.currentQuestionIndex(), -1);
    EXPECT_FALSE(state.latestAnsweredMessage());
    // The one message brought the revision to 1, and the reset leaves it there.
    EXPECT_EQ(state.messageRevision(), 1);
}

TEST_F(CopilotSessionStateTest, TheInterviewLengthIsCountedInWholeMinutesOnce)
{
    EXPECT_FALSE(state.takeInterviewMinutes());
    state.markSessionStarted(clock.now());
    clock.advance(std::chrono::minutes(2) + 59s);
    // Part minutes are dropped: 2 min 59 s counts as 2. Taking the value also uses it up, so the
    // next call gives nothing.
    EXPECT_EQ(state.takeInterviewMinutes(), 2);
    EXPECT_FALSE(state.takeInterviewMinutes());
}

} // namespace
} // namespace vantoro
