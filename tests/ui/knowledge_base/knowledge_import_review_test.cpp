/*
 * Checks the review of an import batch, from the opening state through editing and selecting to
 * saving or leaving. The review model works on drafts made from the batch's candidates, and the
 * tests read them through the roles of the drafts model. Closing goes through a dialog when there
 * are changes, and saving goes through the view model to the fake repository. Three signals of the
 * outcome are recorded: how the review finished, which field it wants focused and which
 * notifications it showed. Limits on text are counted in code points, which several tests pin down
 * with a character outside the basic plane.
 */
#include "data/repositories/knowledge/knowledge_import_mapping.h"
#include "ui/knowledge_base/knowledge_import_flow_fixture.h"
#include "ui/knowledge_base/review/knowledge_import_review_limits.h"
#include "ui/knowledge_base/review/knowledge_import_review_model.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::importCandidate;
using Drafts = KnowledgeImportReviewDrafts;

// One code point of four UTF-8 bytes, which a QString holds as two UTF-16 units. Text with it
// tells a count of code points from size().
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");

// A review of `batch` over the flow fixture's services; it tells what it closed with.
struct ReviewFixture : test::KnowledgeImportFlowFixture {
    // The review refers to the dialogs, notifications and view model of the base fixture, which
    // are built before it and destroyed after it.
    explicit ReviewFixture(KnowledgeImportBatch batch = test::reviewableBatch(5))
        : review({.dialogs = dialogs, .notifications = notifications}, *model, std::move(batch))
    {
    }

    [[nodiscard]] QVariant draft(int row, Drafts::Role role)
    {
        return review.drafts()->data(review.drafts()->index(row), role);
    }

    // Tells three states apart: "open" while finished has not been emitted, "no result" when it
    // was emitted with an invalid value, and otherwise the text of the outcome. Leaving without
    // saving must therefore end in "no result".
    [[nodiscard]] QString closedWith()
    {
        if (finished.isEmpty())
            return u"open"_qs;
        const QVariant result = finished.last().at(0);
        if (!result.isValid())
            return u"no result"_qs;
        return knowledgeImportReviewOutcomeText(result.value<KnowledgeImportReviewResult>().outcome);
    }

    KnowledgeImportReviewModel review;
    // The spies are declared after the review because members are built in order and they connect
    // to it.
    QSignalSpy finished{&review, &KnowledgeImportReviewModel::finished};
    QSignalSpy focus{&review, &KnowledgeImportReviewModel::focusRequested};
};

TEST(KnowledgeImportReviewTest, AReviewOpensWithEverythingSelectedAndTheFirstRowOpen)
{
    ReviewFixture f;
    EXPECT_EQ(f.review.drafts()->rowCount(), 3);
    EXPECT_EQ(f.review.drafts()->expandedRow(), 0);
    EXPECT_EQ(f.review.toggleAllLabel(), u"Clear selection"_qs);
    EXPECT_EQ(f.review.saveLabel(), u"Save selected items (3)"_qs);
    EXPECT_EQ(f.review.selectedBadge(), u"Selected 3"_qs);
    EXPECT_FALSE(f.review.hasChanges());

    // With everything selected the toggle clears the selection, and with nothing selected it
    // selects everything. The label names what the next toggle will do, and saving is possible
    // only with something selected.
    f.review.toggleAll();
    EXPECT_EQ(f.review.drafts()->selectedCount(), 0);
    EXPECT_FALSE(f.review.canSave());
    EXPECT_EQ(f.review.toggleAllLabel(), u"Select all"_qs);
    f.review.toggleAll();
    EXPECT_EQ(f.review.saveLabel(), u"Save selected items (3)"_qs);
    EXPECT_TRUE(f.review.canSave());
}

TEST(KnowledgeImportReviewTest, OneRowIsOpenAtMost)
{
    ReviewFixture f;
    f.review.toggleExpanded(2);
    EXPECT_EQ(f.review.drafts()->expandedRow(), 2);
    EXPECT_FALSE(f.draft(0, Drafts::ExpandedRole).toBool());
    // Toggling the open row closes it and opens no other, so there may be no expanded row at all.
    f.review.toggleExpanded(2);
    EXPECT_EQ(f.review.drafts()->expandedRow(), std::nullopt);
}

TEST(KnowledgeImportReviewTest, TheSummaryReadsTheBatch)
{
    struct Case {
        const char* name;
        std::optional<QString> quality;
        std::optional<qint64> extracted;
        QStringList warnings;
        QString qualityBadge;
        int tone;
        QString extractedBadge;
        QString warningsBadge;
        QString warningsLine;
    };
    // The quality word is compared without regard to case, and a word other than "high", or none,
    // asks for care. A missing count falls back to the batch's three candidates, but a count of 0
    // is a real answer and is shown. The notes badge counts all three warnings while the line
    // below it quotes the first two.
    const std::vector<Case> cases{
        {"high in capitals is clear",
         u"HIGH"_qs,
         12,
         {},
         u"Document quality · Clear"_qs,
         AppBadgeTone::Success,
         u"12 candidates extracted"_qs,
         {},
         {}},
        {"another word wants care, the count falls back to the candidates",
         u"blurry"_qs,
         std::nullopt,
         {u"page 2 cut"_qs, u"table skipped"_qs, u"third"_qs},
         u"Document quality · Review carefully"_qs,
         AppBadgeTone::Warning,
         u"3 candidates extracted"_qs,
         u"Extraction notes · 3"_qs,
         u"page 2 cut · table skipped"_qs},
        {"no quality wants care",
         std::nullopt,
         0,
         {},
         u"Document quality · Review carefully"_qs,
         AppBadgeTone::Warning,
         u"0 candidates extracted"_qs,
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KnowledgeImportBatch batch = test::reviewableBatch(5);
        batch.documentQuality = c.quality;
        batch.extractedCount = c.extracted;
        batch.warnings = c.warnings;
        ReviewFixture f(batch);
        EXPECT_EQ(f.review.qualityBadge(), c.qualityBadge);
        EXPECT_EQ(f.review.qualityTone(), c.tone);
        EXPECT_EQ(f.review.extractedBadge(), c.extractedBadge);
        EXPECT_EQ(f.review.warningsBadge(), c.warningsBadge);
        EXPECT_EQ(f.review.warningsLine(), c.warningsLine);
        EXPECT_EQ(f.review.fileName(), u"Source file"_qs);
    }
}

TEST(KnowledgeImportReviewTest, AHugeBatchIsReviewedByItsFirstCandidatesAndSaysSo)
{
    struct Case {
        const char* name;
        qsizetype sent;
        std::optional<qint64> extracted;
        QString notice;
    };
    // The total in the notice is the larger of what was sent and what the service counted. 100,000
    // sent with a count of 12 gives 100000, and 600 sent with a count of 2,000 gives 2000. When
    // everything was kept there is no notice.
    const Case cases[] = {
        {"all kept", 3, 3, {}},
        {"a hundred thousand, the service's count", 100'000, 100'000, u"Showing the first 500 of 100000 candidates"_qs},
        {"no count from the service", 100'000, std::nullopt, u"Showing the first 500 of 100000 candidates"_qs},
        {"a count below what was sent", 100'000, 12, u"Showing the first 500 of 100000 candidates"_qs},
        {"a count above what was sent", 600, 2'000, u"Showing the first 500 of 2000 candidates"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KnowledgeImportBatchApiModel wire{.status = u"succeeded"_qs, .extractedCount = c.extracted};
        for (qsizetype n = 0; n < c.sent; ++n)
            wire.pairs.append({.q = u"q"_qs, .a = u"a"_qs, .evidence = {}});
        // The batch goes through the real mapping, so the total for the notice has to survive the
        // cut to the kept candidates.
        const Result<KnowledgeImportBatch> batch = mapKnowledgeImportBatch(wire);
        ASSERT_TRUE(batch.ok());
        ReviewFixture f(batch.value());
        EXPECT_EQ(f.review.drafts()->rowCount(), std::min(c.sent, kMaxKeptImportCandidates));
        EXPECT_EQ(f.review.keptNotice(), c.notice);
    }
}

TEST(KnowledgeImportReviewTest, LeavingAsksFirstOnlyWhenSomethingDiffersFromTheExtraction)
{
    {
        SCOPED_TRACE("edited and typed back: no change");
        ReviewFixture f;
        // A trailing space is enough to count as a change. Typing the first text back undoes it,
        // because changes are found by comparing with the extraction and not by remembering that
        // an edit happened.
        f.review.editAnswer(0, u"answer 1 "_qs);
        EXPECT_TRUE(f.review.hasChanges());
        f.review.editAnswer(0, u"answer 1"_qs);
        f.review.requestClose();
        EXPECT_TRUE(f.dialogs.shown().isEmpty());
        EXPECT_EQ(f.closedWith(), u"no result"_qs);
    }
    {
        SCOPED_TRACE("one deselected: the question; Cancel keeps the review, Discard leaves it");
        ReviewFixture f;
        f.review.setDraftSelected(1, false);
        f.review.requestClose();
        EXPECT_EQ(f.dialogs.shown(), QStringList{u"SaveChangesDialog.qml"_qs});
        // A second request while the question is open must not stack another dialog on it.
        f.review.requestClose();
        EXPECT_EQ(f.dialogs.shown().size(), 1) << "one question at a time";
        f.dialogs.close(false);
        EXPECT_EQ(f.closedWith(), u"open"_qs);
        f.review.requestClose();
        // Closed without a value, the dialog has given no answer, which counts as staying. Only
        // the answer true below leaves the review.
        f.dialogs.close();
        EXPECT_EQ(f.closedWith(), u"open"_qs) << "a question closed without an answer keeps the review";
        f.review.requestClose();
        f.dialogs.close(true);
        EXPECT_EQ(f.closedWith(), u"no result"_qs);
        EXPECT_TRUE(f.review.popAllowed());
        // Discarding the changes leaves the batch in the list, so it can be opened for review
        // again.
        EXPECT_FALSE(f.model->dismissedBatchIds().contains(5));
    }
}

TEST(KnowledgeImportReviewTest, TheSaveStopsAtTheFirstSelectedDraftItCannotSend)
{
    KnowledgeImportBatch batch = test::reviewableBatch(5);
    batch.candidates[1].question = u"   "_qs;
    // 1,000 letters and the emoji make 1,001 code points but 1,002 UTF-16 units, so the counter
    // "1001/1000" below shows which of the two is counted. Extracted text may be over the limit,
    // as it is not cut on opening.
    batch.candidates[2].answer = QString(1'000, u'a') + kEmoji;
    ReviewFixture f(batch);
    // A question of blanks has no text for a title, so the row number, counted from 1, stands in.
    EXPECT_EQ(f.draft(1, Drafts::TitleRole).toString(), u"Question 2"_qs);

    f.review.save();
    // Saving checks the drafts from the top and stops at the first it cannot send, opening its
    // row. The focus signal carries the row and the field, 0 for the keywords and 1 for the
    // answer.
    EXPECT_EQ(f.review.drafts()->expandedRow(), 1);
    ASSERT_EQ(f.focus.size(), 1);
    EXPECT_EQ(f.focus.last(), (QVariantList{1, 0})) << "the empty keywords take the focus";
    EXPECT_EQ(f.notifications.shown.last(), u"error: Enter matching keywords and a reference answer"_qs);

    // A deselected draft is not checked, so the next save gets past row 1 and stops at row 2.
    // Neither try sends a request.
    f.review.setDraftSelected(1, false);
    f.review.save();
    EXPECT_EQ(f.review.drafts()->expandedRow(), 2);
    EXPECT_EQ(f.focus.last(), (QVariantList{2, 1})) << "1,001 code points of answer";
    EXPECT_EQ(f.notifications.shown.last(), u"error: An error occurred, please try again later."_qs);
    EXPECT_TRUE(f.draft(2, Drafts::AnswerOverLimitRole).toBool());
    EXPECT_EQ(f.draft(2, Drafts::AnswerCounterRole).toString(), u"1001/1000"_qs);
    EXPECT_EQ(f.repository.saves.count(), 0);
    EXPECT_FALSE(f.review.saving());
}

TEST(KnowledgeImportReviewTest, ASaveSendsTheSelectedDraftsTrimmedAndInOrder)
{
    KnowledgeImportBatch batch = test::reviewableBatch(5, 0);
    // The outer blanks and the line break must go before sending, and the evidence text goes along
    // with its draft. After trimming, the first and third candidates have equal keywords but
    // different answers.
    batch.candidates = {importCandidate(u" same "_qs, u"first"_qs, u"p. 1"_qs),
                        importCandidate(u"dropped"_qs, u"gone"_qs), importCandidate(u"same"_qs, u" second\n"_qs)};
    ReviewFixture f(batch);
    f.review.setDraftSelected(1, false);
    // The attempt comes back as succeeded at once, so the save ends inside save() without any
    // polling.
    f.repository.saves.script(Ok{KnowledgeImportSaveAttempt{
        .id = 1, .status = KnowledgeImportSaveAttemptStatus::succeeded, .insertedCount = 2}});
    f.review.save();
    ASSERT_EQ(f.repository.saves.count(), 1);
    const QList<KnowledgeImportCandidate> expected{importCandidate(u"same"_qs, u"first"_qs, u"p. 1"_qs),
                                                   importCandidate(u"same"_qs, u"second"_qs)};
    EXPECT_EQ(f.repository.saves.last().second, expected) << "equal keywords are not merged";
    EXPECT_EQ(f.notifications.shown, QStringList{u"info: Knowledge candidates saved"_qs});
    EXPECT_EQ(f.closedWith(), u"KnowledgeImportReviewOutcome.saved"_qs);
}

TEST(KnowledgeImportReviewTest, AFailedSaveKeepsTheReviewAsItWasAndNothingLeavesWhileSaving)
{
    ReviewFixture f;
    f.review.editKeywords(0, u"changed"_qs);
    f.review.setDraftSelected(2, false);
    // No reply is scripted, so the save stays open while the next calls try to close the review,
    // change the selection and open another row. Each of them must be ignored.
    f.review.save();
    ASSERT_EQ(f.repository.saves.count(), 1);
    EXPECT_TRUE(f.review.saving());
    EXPECT_EQ(f.review.saveLabel(), u"Saving"_qs);
    EXPECT_FALSE(f.review.canToggleAll());
    f.review.requestClose();
    f.review.setDraftSelected(0, false);
    f.review.toggleExpanded(1);
    EXPECT_TRUE(f.dialogs.shown().isEmpty()) << "no question while saving";
    EXPECT_EQ(f.review.drafts()->selectedCount(), 2);
    EXPECT_EQ(f.review.drafts()->expandedRow(), 0);

    f.repository.saves.answer(test::importFailure("status 500"));
    EXPECT_FALSE(f.review.saving());
    EXPECT_EQ(f.notifications.shown, QStringList{u"error: Failed to save knowledge candidates. Try again."_qs});
    EXPECT_EQ(f.closedWith(), u"open"_qs);
    EXPECT_EQ(f.draft(0, Drafts::KeywordsRole).toString(), u"changed"_qs);
    // The selection is still 2, as it was when the save began, and the edited keywords are kept,
    // so the user can try again from the same state.
    EXPECT_EQ(f.review.drafts()->selectedCount(), 2);
}

TEST(KnowledgeImportReviewTest, TypingStopsAtTheLimitCountedInCodePoints)
{
    // 199 letters and the emoji are exactly 200 code points but 201 UTF-16 units, so counting
    // units would refuse this text.
    const QString full = QString(199, u'k') + kEmoji;
    struct Case {
        const char* name;
        QString before;
        QString after;
        qsizetype limit;
        QString kept;
    };
    // What was inserted is cut to the room left, and the text after it stays. "ab|cd" has 5 code
    // points of 7, so "12" of the pasted "12345" fits. With a room of 0 the pair is dropped whole,
    // never split into half a pair, and with a room of 1 it stays and the "x" goes. A text already
    // over the limit may shrink to 5 though the limit is 3, since otherwise it could not be
    // shortened step by step, but it may not grow.
    const std::vector<Case> cases{
        {"within the limit", u"ab"_qs, u"abc"_qs, 3, u"abc"_qs},
        {"a surrogate pair counts one", QString(199, u'k'), full, 200, full},
        {"one more at the limit is refused", full, full + u'x', 200, full},
        {"a paste keeps what fits, the text after it stays", u"ab|cd"_qs, u"ab|12345cd"_qs, 7, u"ab|12cd"_qs},
        {"a pair that does not fit whole is dropped", u"abcd"_qs, u"ab"_qs + kEmoji + u"cd"_qs, 4, u"abcd"_qs},
        {"a pair that fits stays whole", u"abc"_qs, u"ab"_qs + kEmoji + u"xc"_qs, 4, u"ab"_qs + kEmoji + u"c"_qs},
        {"a long extracted text may be cut down", u"abcdef"_qs, u"abcde"_qs, 3, u"abcde"_qs},
        {"but not made longer", u"abcdef"_qs, u"abcdefg"_qs, 3, u"abcdef"_qs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(limitedEdit(c.before, c.after, c.limit), c.kept);
    }

    ReviewFixture f;
    EXPECT_EQ(f.review.editKeywords(0, full), full);
    EXPECT_EQ(f.draft(0, Drafts::KeywordsCounterRole).toString(), u"200/200"_qs);
    EXPECT_FALSE(f.draft(0, Drafts::KeywordsOverLimitRole).toBool());
    // The edit returns the text that was kept, which differs from the text passed in when
    // something was refused.
    EXPECT_EQ(f.review.editKeywords(0, full + u'x'), full);
}

TEST(KnowledgeImportReviewTest, FieldsStandSideBySideFrom680Pixels)
{
    // The limit itself already counts as wide enough.
    EXPECT_FALSE(KnowledgeImportReviewModel::fieldsSideBySide(679));
    EXPECT_TRUE(KnowledgeImportReviewModel::fieldsSideBySide(680));
}

} // namespace
} // namespace vantoro
