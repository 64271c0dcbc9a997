// What the session screens show of a question and of a transcript entry, over translation
// target, display mode and capture mode, in both layouts.

#include "ui/interview/interview_session_texts.h"
#include "ui/scoped_language.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Mode = InterviewCopilotSessionMode;
using Show = ShowTranslation;

// One row of the table: the first four fields are the inputs, the rest what each of the three
// functions must return for them. Rows are filled by position, so a field moved or inserted here
// shifts the meaning of every row. An empty expandedOriginal means the wide view draws no second
// line.
struct TranslationCase {
    bool translating;
    Show show;
    QString original;
    QString translation;
    ShownText compact;
    QString expanded;
    // The wide view's italic line under the question.
    QString expandedOriginal;
};

TEST(InterviewSessionTextsTest, QuestionsFollowTheTargetAndTheDisplayMode)
{
    // The compact text keeps the spaces it was given while the wide one is trimmed: " Hello "
    // stays as it is in compact and becomes "Hello" in expanded. Trimming also decides the wide
    // second line: " Hello" over "Hello" counts as the same text, so the original is not repeated,
    // yet compact still carries both. With onlyTranslation a blank translation stays blank in both
    // layouts and does not fall back to the original.
    const QList<TranslationCase> cases{
        {false, Show::both, u" 你好 "_qs, u"Hello"_qs, {u" 你好 "_qs}, u"你好"_qs, {}},
        {false, Show::onlyTranslation, u"你好"_qs, u"Hello"_qs, {u"你好"_qs}, u"你好"_qs, {}},
        {true, Show::both, u" 你好 "_qs, u" Hello "_qs, {u" Hello "_qs, u" 你好 "_qs}, u"Hello"_qs, u"你好"_qs},
        // An empty translation: the compact page shows it empty, the wide view falls back and
        // does not repeat the original under it.
        {true, Show::both, u"你好"_qs, u""_qs, {u""_qs, u"你好"_qs}, u"你好"_qs, {}},
        {true, Show::both, u"Hello"_qs, u" Hello"_qs, {u" Hello"_qs, u"Hello"_qs}, u"Hello"_qs, {}},
        {true, Show::both, u"  "_qs, u"Hello"_qs, {u"Hello"_qs, u"  "_qs}, u"Hello"_qs, {}},
        {true, Show::onlyOriginal, u"你好"_qs, u"Hello"_qs, {u"你好"_qs}, u"你好"_qs, {}},
        {true, Show::onlyTranslation, u"你好"_qs, u"Hello"_qs, {u"Hello"_qs}, u"Hello"_qs, {}},
        {true, Show::onlyTranslation, u"你好"_qs, u"  "_qs, {u"  "_qs}, u""_qs, {}},
    };
    for (const TranslationCase& c : cases) {
        SCOPED_TRACE(c.original.toStdString() + " / " + c.translation.toStdString() + " / "
                     + std::to_string(static_cast<int>(c.show)) + (c.translating ? " translating" : ""));
        EXPECT_EQ(translatedText(c.original, c.translation, c.translating, c.show), c.compact);
        // An expected {} is a null QString, which Qt compares equal to an empty one, so these
        // checks do not tell the two apart.
        EXPECT_EQ(expandedQuestionText(c.original, c.translation, c.translating, c.show), c.expanded);
        EXPECT_EQ(expandedQuestionOriginal(c.original, c.translation, c.translating, c.show), c.expandedOriginal);
    }
}

// An entry's source and words, with the speaker and the texts the compact page must give for them.
struct EntryCase {
    Mode mode;
    bool fromMicrophone;
    QString text;
    TranscriptEntryText compact;
};

TEST(InterviewSessionTextsTest, CompactTranscriptEntriesNameTheUserOnlyWithTwoStreams)
{
    // The "Me: " prefix is a translated text, so the language has to be fixed before the entries
    // are built.
    const test::ScopedLanguage english(u"en"_qs);
    const auto translated = [](const QString& text) { return ShownText{u"T:"_qs + text, text}; };
    // The stream mode decides the speaker: one stream gives "anyone", two streams split into
    // interviewer and user. The user's row expects the prefixed words alone, with no translation
    // beside them.
    const QList<EntryCase> cases{
        {Mode::singleStream, false, u"hello"_qs, {TranscriptSpeaker::anyone, translated(u"hello"_qs)}},
        {Mode::doubleStream, false, u"hello"_qs, {TranscriptSpeaker::interviewer, translated(u"hello"_qs)}},
        {Mode::doubleStream, true, u"my answer"_qs, {TranscriptSpeaker::user, {u"Me: my answer"_qs}}},
        {Mode::doubleStream, false, u""_qs, {TranscriptSpeaker::interviewer, {}}},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Each row gets a translation, even the user's and the empty one, where it is "T:my
        // answer" and a bare "T:". Neither may show up in the result, although translating is on
        // and both texts are wanted.
        EXPECT_EQ(transcriptEntryText(c.text, u"T:"_qs + c.text, c.fromMicrophone, c.mode, true, Show::both),
                  c.compact);
    }
}

TEST(InterviewSessionTextsTest, WideTranscriptLabelsFollowTheCaptureAndNeverTranslateTheUser)
{
    const test::ScopedLanguage chinese(u"zh"_qs);
    struct Case {
        bool nativeCapture;
        InterviewCaptureMode capture;
        bool fromMicrophone;
        QString label;
        QString text;
    };
    // Only advanced capture on the desktop tells the two sources apart. With automatic capture
    // there, both rows carry the microphone label whatever fromMicrophone says, and without native
    // capture the same mode labels the speech as the interviewer's.
    const QList<Case> cases{
        {true, InterviewCaptureMode::automatic, false, u"麦克风"_qs, u"Hi"_qs},
        {true, InterviewCaptureMode::automatic, true, u"麦克风"_qs, u"mine"_qs},
        {true, InterviewCaptureMode::advanced, true, u"面试者："_qs, u"mine"_qs},
        {true, InterviewCaptureMode::advanced, false, u"面试官："_qs, u"Hi"_qs},
        {false, InterviewCaptureMode::automatic, false, u"面试官："_qs, u"Hi"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        EXPECT_EQ(expandedSpeakerLabel(expandedSpeaker(c.nativeCapture, c.capture, c.fromMicrophone)), c.label);
        const QString spoken = c.fromMicrophone ? u" mine "_qs : u" 你好 "_qs;
        // Only the translation is asked for, yet a microphone entry returns its own words, " mine
        // " trimmed to "mine", and ignores " Hi ".
        EXPECT_EQ(expandedSpeechText(spoken, u" Hi "_qs, c.fromMicrophone, true, Show::onlyTranslation), c.text);
    }
}

TEST(InterviewSessionTextsTest, TheNarrowTitleShowsTheConnectionUntilAQuestionArrives)
{
    const test::ScopedLanguage english(u"en"_qs);
    // An index of -1 means no question yet, and only then does the connection flag choose the
    // text.
    EXPECT_EQ(compactSessionStatus(true, -1, 0), u"Connected"_qs);
    EXPECT_EQ(compactSessionStatus(false, -1, 0), u"Not started"_qs);
    // The index counts from 0 and the display from 1, so index 1 of 5 reads "2/5", even while not
    // connected.
    EXPECT_EQ(compactSessionStatus(false, 1, 5), u"Question 2/5"_qs);
    const test::ScopedLanguage chinese(u"zh"_qs);
    EXPECT_EQ(compactSessionStatus(true, 0, 1), u"问题 1/1"_qs);
}

// The wide view's own words are the same in both languages.
TEST(InterviewSessionTextsTest, TheWideQuestionTextsSayTheSameInBothLanguages)
{
    for (const QString& language : {u"en"_qs, u"zh"_qs}) {
        // Scoped to the loop body, so each language is dropped again before the next one is set.
        const test::ScopedLanguage shown(language);
        EXPECT_EQ(expandedQuestionProgress(-1, 0), u"暂无问题"_qs);
        EXPECT_EQ(expandedQuestionProgress(1, 5), u"问题 2/5"_qs);
        EXPECT_EQ(expandedQuestionCount(3), u"3 个问题"_qs);
        EXPECT_EQ(expandedAnswerStatus(true, false), u"已生成回答"_qs);
        EXPECT_EQ(expandedAnswerStatus(false, true), u"生成中"_qs);
        // Nothing answers once the session has ended.
        EXPECT_EQ(expandedAnswerStatus(false, false), u"未生成回答"_qs);
    }
}

TEST(InterviewSessionTextsTest, EmptyTextsFollowWhereTheQuestionsComeFrom)
{
    const test::ScopedLanguage english(u"en"_qs);
    EXPECT_TRUE(emptySessionHint(Mode::doubleStream).contains(u"Play any interview question on your computer."_qs));
    EXPECT_TRUE(emptySessionHint(Mode::singleStream).contains(u"Try saying: Please introduce yourself"_qs));
    // The answer and transcript messages are expected in Chinese although English is set: they
    // follow the capture mode and not the language.
    EXPECT_TRUE(emptyAnswerMessage(InterviewCaptureMode::advanced).contains(u"电脑声音"_qs));
    EXPECT_TRUE(emptyAnswerMessage(InterviewCaptureMode::automatic).contains(u"麦克风收音"_qs));
    EXPECT_EQ(emptyTranscriptMessage(InterviewCaptureMode::advanced), u"电脑声音和麦克风转写会按时间进入这里。"_qs);
    EXPECT_EQ(emptyTranscriptMessage(InterviewCaptureMode::automatic), u"麦克风转写会按时间进入这里。"_qs);
}

} // namespace
} // namespace vantoro
