/*
 * Checks how partial interview messages with the same id are merged into one and which lists are
 * derived from them. A test feeds updates through upsert, whose result holds the merged message
 * and whether the id has just received its first answer. Fields not named in an update are empty,
 * which means "no news" and not "clear". The question-answer pairs, the transcript and the index
 * clamp are then read from what the reducer has gathered, until reset drops it.
 */
#include "domain/models/interview/interview_message_reducer.h"
#include "domain/models/interview/interview_printers.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Message = InterviewCopilotMessage;

QStringList ids(const QList<Message>& messages)
{
    QStringList result;
    for (const Message& message : messages)
        result.append(message.id);
    return result;
}

TEST(InterviewMessageReducerTest, PartialUpdatesMergeAndAnAnswerIsReportedOnce)
{
    InterviewMessageReducer reducer;

    const auto asked = reducer.upsert({.id = u"q1"_qs, .question = u"Why Go?"_qs, .sound = u"why go"_qs});
    const auto answered = reducer.upsert({.id = u"q1"_qs, .answer = u"Speed"_qs});
    // A second answer replaces the first but is no longer new, because q1 has been answered
    // before.
    const auto revised = reducer.upsert({.id = u"q1"_qs, .answer = u"Simplicity"_qs});

    EXPECT_FALSE(asked.newlyAnswered);
    EXPECT_TRUE(answered.newlyAnswered);
    EXPECT_EQ(answered.message,
              (Message{.id = u"q1"_qs, .question = u"Why Go?"_qs, .answer = u"Speed"_qs, .sound = u"why go"_qs}));
    EXPECT_FALSE(revised.newlyAnswered);
    EXPECT_EQ(revised.message.answer, u"Simplicity"_qs);
    EXPECT_EQ(reducer.questionAnswerPairs(), QList<Message>{revised.message});
}

TEST(InterviewMessageReducerTest, EmptyFieldsNeverClearAndNonEmptyFieldsReplaceWhole)
{
    InterviewMessageReducer reducer;
    const Message first{
        .id = u"m"_qs,
        .question = u"q"_qs,
        .answer = u"a"_qs,
        .sound = u"s"_qs,
        .microphone = u"mic"_qs,
        .soundTranslation = u"st"_qs,
        .questionTranslation = u"qt"_qs,
    };
    reducer.upsert(first);

    // An update with nothing but the id must give back the stored message unchanged.
    EXPECT_EQ(reducer.upsert({.id = u"m"_qs}).message, first);

    const Message second{
        .id = u"m"_qs,
        .question = u"Q"_qs,
        .answer = u"A"_qs,
        .sound = u"S"_qs,
        .microphone = u"MIC"_qs,
        .soundTranslation = u"ST"_qs,
        .questionTranslation = u"QT"_qs,
    };
    // Every text differs from the first one, so a field that was kept, or joined to the old text,
    // would break the equality.
    EXPECT_EQ(reducer.upsert(second).message, second);
}

TEST(InterviewMessageReducerTest, DerivedListsKeepFirstArrivalOrder)
{
    InterviewMessageReducer reducer;
    reducer.upsert({.id = u"B"_qs, .question = u"b?"_qs, .sound = u"b"_qs});
    reducer.upsert({.id = u"A"_qs, .question = u"a?"_qs, .microphone = u"a"_qs});
    // B's answer comes last, yet B stays ahead of A: an update keeps the place its id got on first
    // arrival.
    reducer.upsert({.id = u"B"_qs, .answer = u"b!"_qs});

    EXPECT_EQ(ids(reducer.questionAnswerPairs()), (QStringList{u"B"_qs, u"A"_qs}));
    EXPECT_EQ(ids(reducer.speechToTextMessages()), (QStringList{u"B"_qs, u"A"_qs}));
}

TEST(InterviewMessageReducerTest, DerivedListsTakeOnlyMessagesWithTheirTexts)
{
    InterviewMessageReducer reducer;
    reducer.upsert({.id = u"both"_qs, .sound = u"they said"_qs, .microphone = u"I said"_qs});
    reducer.upsert({.id = u"question"_qs, .question = u"q"_qs});
    reducer.upsert({.id = u"answer"_qs, .answer = u"a"_qs});
    reducer.upsert({.id = u"translation"_qs, .soundTranslation = u"t"_qs, .questionTranslation = u"t"_qs});
    reducer.upsert({.id = u"mic"_qs, .microphone = u"me"_qs});

    // A message with both sound and microphone text gives two transcript entries, hence "both"
    // twice. A question or an answer alone is enough for a pair, while translations alone put a
    // message in neither list.
    EXPECT_EQ(ids(reducer.speechToTextMessages()), (QStringList{u"both"_qs, u"both"_qs, u"mic"_qs}));
    EXPECT_EQ(ids(reducer.questionAnswerPairs()), (QStringList{u"question"_qs, u"answer"_qs}));
}

TEST(InterviewMessageReducerTest, ClampQuestionIndexAgainstThePairs)
{
    InterviewMessageReducer reducer;
    EXPECT_EQ(reducer.clampQuestionIndex(0), -1);

    // A transcript without question or answer makes no pair, so there is still nothing to point at
    // and the result stays -1.
    reducer.upsert({.id = u"transcript only"_qs, .sound = u"s"_qs});
    EXPECT_EQ(reducer.clampQuestionIndex(0), -1);

    for (const QString& id : {u"1"_qs, u"2"_qs, u"3"_qs})
        reducer.upsert({.id = id, .question = id});
    // Three pairs allow 0 to 2. Anything outside falls back to 0, not to the nearest end: 3 gives
    // 0, which also shows that the transcript message is not counted.
    const std::pair<qsizetype, qsizetype> cases[] = {{-1, 0}, {0, 0}, {2, 2}, {3, 0}, {5, 0}};
    for (const auto& [index, expected] : cases)
        EXPECT_EQ(reducer.clampQuestionIndex(index), expected) << index;
}

TEST(InterviewMessageReducerTest, ResetForgetsMessagesAndAnsweredIds)
{
    InterviewMessageReducer reducer;
    const Message complete{.id = u"q"_qs, .question = u"q"_qs, .answer = u"a"_qs, .sound = u"s"_qs};
    ASSERT_TRUE(reducer.upsert(complete).newlyAnswered);

    reducer.reset();

    EXPECT_TRUE(reducer.questionAnswerPairs().isEmpty());
    EXPECT_TRUE(reducer.speechToTextMessages().isEmpty());
    EXPECT_EQ(reducer.clampQuestionIndex(0), -1);
    // The same id counts as newly answered again, so reset must also forget which ids had an
    // answer.
    EXPECT_TRUE(reducer.upsert(complete).newlyAnswered);
}

} // namespace
} // namespace vantoro
