/*
 * Checks how the prompt dialog decides whether it may close, and how its texts are counted and
 * cut. A guard is built with the name and description the dialog opened with; requestClose
 * compares the current texts with them and answers close, askFirst or ignore, and allowPop then
 * tells whether the dialog may go. After askFirst the guard waits for confirmationClosed, so the
 * order of calls matters. The other tests cover free functions that work in code points, whatever
 * the UTF-16 length.
 */
#include "ui/interview/settings/answer_prompt_edit_guard.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using CloseStep = AnswerPromptEditGuard::CloseStep;

TEST(AnswerPromptEditGuardTest, ClosesAtOnceOnlyWhenBothFieldsMatchWhatTheDialogOpenedWith)
{
    // The first two texts build the guard, the next two are what the fields hold when closing is
    // requested. "Short " against "Short" asks first, so texts are compared untrimmed.
    const struct {
        const char* name;
        QString openedName;
        QString openedDescription;
        QString name_;
        QString description;
        CloseStep step;
    } cases[] = {
        {"adding, both still empty", {}, {}, {}, {}, CloseStep::close},
        {"adding, a name typed", {}, {}, u"Short"_qs, {}, CloseStep::askFirst},
        // Texts are compared, not keystrokes: a field changed and changed back is unchanged.
        {"editing, nothing changed", u"Short"_qs, u"Keep it brief"_qs, u"Short"_qs, u"Keep it brief"_qs,
         CloseStep::close},
        {"editing, only spaces added", u"Short"_qs, u"Keep it brief"_qs, u"Short "_qs, u"Keep it brief"_qs,
         CloseStep::askFirst},
        {"editing, content changed", u"Short"_qs, u"Keep it brief"_qs, u"Short"_qs, u"Be brief"_qs,
         CloseStep::askFirst},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row needs its own guard, because a request changes the state that the next answer
        // depends on.
        AnswerPromptEditGuard guard(row.openedName, row.openedDescription);
        EXPECT_EQ(guard.requestClose(row.name_, row.description), row.step);
        EXPECT_EQ(guard.allowPop(), row.step == CloseStep::close);
    }
}

TEST(AnswerPromptEditGuardTest, TheQuestionAndASubmissionHoldEveryOtherCloseRequest)
{
    AnswerPromptEditGuard guard(u"Short"_qs, u"Keep it brief"_qs);
    // The texts equal the opened ones, so the ignore below comes from the submission alone.
    guard.setSubmitting(true);
    EXPECT_EQ(guard.requestClose(u"Short"_qs, u"Keep it brief"_qs), CloseStep::ignore);
    guard.setSubmitting(false);

    // The steps below need the question to be open, hence the assertion.
    ASSERT_EQ(guard.requestClose(u"Long"_qs, u"Keep it brief"_qs), CloseStep::askFirst);
    EXPECT_EQ(guard.requestClose(u"Long"_qs, u"Keep it brief"_qs), CloseStep::ignore);
    // "Cancel" returns to editing; the next request asks again.
    EXPECT_FALSE(guard.confirmationClosed(false));
    EXPECT_FALSE(guard.allowPop());
    ASSERT_EQ(guard.requestClose(u"Long"_qs, u"Keep it brief"_qs), CloseStep::askFirst);
    // Confirming lets the dialog go although the name still differs from the opened one.
    EXPECT_TRUE(guard.confirmationClosed(true));
    EXPECT_TRUE(guard.allowPop());
}

TEST(AnswerPromptEditGuardTest, LimitsCountCodePointsNotUtf16Units)
{
    // One code point that QString holds as a surrogate pair, which the size check below confirms.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x99\x82");
    ASSERT_EQ(emoji.size(), 2);
    const struct {
        QString text;
        qsizetype count;
    } cases[] = {
        {{}, 0},
        {u"面试"_qs, 2},
        {emoji.repeated(32), 32},
        {u"a"_qs + emoji + u"b"_qs, 3},
        // A lone surrogate is still one character.
        {QString(QChar(0xD83D)), 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(codePointCount(row.text), row.count);
    }
    // The text is 64 UTF-16 units long, yet the counter shows 32 of 32.
    EXPECT_EQ(codePointCounter(emoji.repeated(32), AnswerPromptEditGuard::kNameLimit), u"32/32"_qs);
}

TEST(AnswerPromptEditGuardTest, AFieldKeepsWholeCharactersUpToItsLimit)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x99\x82");
    const struct {
        const char* name;
        QString text;
        qsizetype limit;
        QString kept;
    } cases[] = {
        {"within the limit", u"面试"_qs, 32, u"面试"_qs},
        {"exactly at it", u"abc"_qs, 3, u"abc"_qs},
        {"one over", u"abcd"_qs, 3, u"abc"_qs},
        // 32 pairs are 64 UTF-16 units and still fit; the 33rd pair goes whole.
        {"pairs at the limit", emoji.repeated(33), 32, emoji.repeated(32)},
        {"a pair is never split", u"ab"_qs + emoji, 3, u"ab"_qs + emoji},
        {"a pair past the limit", u"abc"_qs + emoji, 3, u"abc"_qs},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // With "ab" plus a pair and limit 3, a cut after three units would leave half a pair;
        // counting code points keeps all four units.
        EXPECT_EQ(firstCodePoints(row.text, row.limit), row.kept);
        EXPECT_LE(codePointCount(firstCodePoints(row.text, row.limit)), row.limit);
    }
}

} // namespace
} // namespace vantoro
