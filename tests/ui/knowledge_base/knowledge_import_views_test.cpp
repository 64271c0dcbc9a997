/*
 * Exercises the recent imports section and the review in real QML windows, with clicks and key
 * presses instead of calls to the view model wherever a user would act. The fixture loads the
 * views over scripted repository calls, and the tests find items by object name, then compare what
 * is shown with the signals, drafts and results that come out. A test settles the window or waits
 * for a condition after a change before it reads the items. Each fixture also expects, when
 * destroyed, that its window gave no QML warnings.
 */
#include "ui/knowledge_base/knowledge_import_views_fixture.h"
#include "ui/scoped_language.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Status = KnowledgeImportBatchStatus;
using test::importBatch;
using test::KnowledgeImportViewsFixture;

// The keys go to the window, which passes them to the focused item, so the caller has to give the
// input focus first.
void typeXy(KnowledgeImportViewsFixture& f)
{
    QTest::keyClick(&f.window->window(), Qt::Key_X);
    QTest::keyClick(&f.window->window(), Qt::Key_Y);
}

// Only the width is set, so the section's height stays its own. The view model is read from the
// parent, the root item the fixture wraps around this text.
const QString kSection = uR"(
KnowledgeImportRecentSection {
    objectName: "section"
    width: parent.width
    viewModel: parent.viewModel
    listRowsForReady: true
})"_qs;

TEST(KnowledgeImportViewsTest, TheSectionTakesNoSpaceWithNothingToShowAndAHeaderWhileItLoads)
{
    KnowledgeImportViewsFixture f;
    // No list answer is scripted, so the first call keeps waiting and the section can be seen in
    // its loading state.
    f.load({800, 600}, kSection, f.model.get());
    EXPECT_TRUE(f.model->isMonitoring()) << "shown, it monitors";
    auto* section = f.window->find<QQuickItem>(u"section"_qs);
    EXPECT_TRUE(section->isVisible());
    EXPECT_EQ(f.shown(u"knowledgeImportRecentSpinner"_qs).size(), 1);

    f.repository.lists.answer(Ok{QList<KnowledgeImportBatch>{}});
    f.window->settle();
    EXPECT_FALSE(section->isVisible());

    KnowledgeImportBatch failed = importBatch(3, Status::failed);
    // Markup in the service's message would stand out if the view passed it through; the checks
    // below expect the fixed sentence instead, in plain text format.
    failed.errorMessage = u"<b>raw service text</b>"_qs;
    // Four batches for three places: the succeeded one becomes a list row and two others become
    // cards. The failed one must be among the cards, as its failure line is expected, which leaves
    // room for just one of the two active batches and its spinner.
    f.repository.lists.script(Ok{QList{importBatch(1, Status::queued), importBatch(2, Status::succeeded), failed,
                                       importBatch(4, Status::running)}});
    test::Pending<Result<void>> refresh(f.model->refreshBatches());
    f.window->settle();
    EXPECT_TRUE(section->isVisible());
    EXPECT_EQ(f.shown(u"knowledgeImportBatchListRow"_qs).size(), 1) << "the ready batch is a list row";
    EXPECT_EQ(f.shown(u"knowledgeImportBatchCard"_qs).size(), 2) << "three shown at most";
    EXPECT_EQ(f.shown(u"knowledgeImportBatchSpinner"_qs).size(), 1);
    const auto failureLines = f.shown(u"knowledgeImportBatchFailure"_qs);
    ASSERT_EQ(failureLines.size(), 1);
    EXPECT_EQ(failureLines[0]->property("text").toString(), u"File import failed. Try again."_qs);
    EXPECT_EQ(failureLines[0]->property("textFormat").toInt(), Qt::PlainText);

    // These signals are declared in QML and have no C++ member to point to, so the spies name them
    // as text; the batch id arrives as a QVariant.
    QSignalSpy uploadAgain(section, SIGNAL(uploadAgain()));
    QSignalSpy open(section, SIGNAL(openBatch(QVariant)));
    f.window->click(f.shown(u"knowledgeImportBatchListRow"_qs)[0]);
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open[0][0].toLongLong(), 2);
    const auto again = f.shown(u"knowledgeImportBatchUploadAgain"_qs);
    ASSERT_EQ(again.size(), 1);
    f.window->click(again[0]);
    EXPECT_EQ(uploadAgain.size(), 1);

    // The target call stays unanswered, which keeps the import running while the button is checked
    // and clicked again. The count staying at 1 shows that the second click did nothing.
    test::Pending<Result<KnowledgeImportBatch>> import(f.model->importPdf(test::pdfFile()));
    f.window->settle();
    EXPECT_FALSE(again[0]->isEnabled()) << "no second import while one runs";
    f.window->click(again[0]);
    EXPECT_EQ(uploadAgain.size(), 1);
    // Ends the import that is still waiting, before the objects it uses go out of scope.
    f.repository.targets.failWaiting(test::importFailure("done").error);
}

TEST(KnowledgeImportViewsTest, ThePanelShowsAReadyBatchAsACardWithItsReviewButton)
{
    KnowledgeImportViewsFixture f;
    f.repository.lists.script(Ok{QList{importBatch(2, Status::succeeded)}});
    // listRowsForReady is left at its default here, which is what turns the ready batch into a
    // card with a review button.
    f.load(
        {560, 600},
        u"KnowledgeImportRecentSection { objectName: \"section\"; width: parent.width; viewModel: parent.viewModel }"_qs,
        f.model.get());
    EXPECT_EQ(f.shown(u"knowledgeImportBatchListRow"_qs).size(), 0);
    ASSERT_EQ(f.shown(u"knowledgeImportBatchReview"_qs).size(), 1);
    QSignalSpy open(f.window->find<QQuickItem>(u"section"_qs), SIGNAL(openBatch(QVariant)));
    f.window->click(f.shown(u"knowledgeImportBatchReview"_qs)[0]);
    EXPECT_EQ(open.size(), 1);
}

TEST(KnowledgeImportViewsTest, FieldsStackBelow680PixelsOfRowAndCountCodePointsWhileTyping)
{
    const test::ScopedLanguage en(u"en"_qs);
    // The row is 32 pixels narrower than the window: 711 gives 679 and stacks the fields, 712
    // gives 680 and puts them side by side.
    for (const auto& [windowWidth, sideBySide] : {std::pair(711, false), std::pair(712, true)}) {
        SCOPED_TRACE(windowWidth);
        KnowledgeImportViewsFixture f;
        f.showPage({windowWidth, 900});
        const auto keywords = f.shown(u"knowledgeImportKeywords"_qs);
        const auto answer = f.shown(u"knowledgeImportAnswer"_qs);
        ASSERT_EQ(keywords.size(), 1);
        ASSERT_EQ(answer.size(), 1);
        EXPECT_EQ(answer[0]->parentItem()->width(), sideBySide ? 680 : 679);
        EXPECT_EQ(answer[0]->y() == keywords[0]->y(), sideBySide);
    }

    KnowledgeImportViewsFixture f;
    KnowledgeImportBatch batch = test::reviewableBatch(5, 1);
    // The last four bytes are one character that takes two UTF-16 units, so the text has 200 code
    // points but a length of 201. A limit that counted length would already call it too long.
    const QString full = QString(199, u'k') + QString::fromUtf8("\xF0\x9F\x98\x80");
    // A candidate's question fills the draft's keywords field, so this text starts out exactly at
    // the limit of 200.
    batch.candidates[0].question = full;
    batch.candidates[0].answer = test::overLimitAnswer();
    KnowledgeImportReviewModel& review = f.showPage({390, 844}, batch);
    const auto counters = f.shown(u"knowledgeImportReviewCounter"_qs);
    ASSERT_EQ(counters.size(), 2);
    EXPECT_EQ(counters[0]->property("text").toString(), u"200/200"_qs) << "a surrogate pair counts one";
    EXPECT_EQ(counters[1]->property("text").toString(), u"1001/1000"_qs);
    EXPECT_NE(counters[1]->property("color"), counters[0]->property("color")) << "over its limit: the error colour";

    auto* input = f.shown(u"knowledgeImportKeywordsInput"_qs).value(0);
    ASSERT_NE(input, nullptr);
    input->forceActiveFocus();
    // In the middle of the text, so the test also shows that characters after the cursor survive a
    // refused key.
    input->setProperty("cursorPosition", 100);
    typeXy(f);
    f.window->settle();
    EXPECT_EQ(input->property("text").toString(), full) << "typing past the limit is refused";
    EXPECT_EQ(review.drafts()->drafts().at(0).keywords, full);
    // Backspace removes the letter before position 100, leaving 199 code points with the cursor at
    // 99. The x then fits and moves the cursor to 100, while the y would be number 201 and is
    // refused. What remains is 99 letters, x, 99 letters and the last character.
    QTest::keyClick(&f.window->window(), Qt::Key_Backspace);
    typeXy(f);
    f.window->settle();
    EXPECT_EQ(review.drafts()->drafts().at(0).keywords,
              QString(99, u'k') + u'x' + QString(99, u'k') + QString::fromUtf8("\xF0\x9F\x98\x80"));
    EXPECT_EQ(input->property("cursorPosition").toInt(), 100) << "the refused letter leaves the cursor";
}

TEST(KnowledgeImportViewsTest, EscInTheDialogAsksFirstWithEditsAndLeavesAtOnceWithout)
{
    const test::ScopedLanguage en(u"en"_qs);
    {
        SCOPED_TRACE("without edits");
        KnowledgeImportViewsFixture f;
        f.showDialog({1280, 832});
        auto* dialog = f.window->find<QQuickItem>(u"knowledgeImportReviewWorkspace"_qs);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->height(), 680);
        QTest::keyClick(&f.window->window(), Qt::Key_Escape);
        // Checked before the result, because an empty result means "left without saving" only once
        // the dialog's task has ended; until then it is empty anyway.
        ASSERT_TRUE(test::eventually([&] { return f.reviewDialog->done(); }));
        EXPECT_FALSE(f.reviewResult.has_value());
    }
    KnowledgeImportViewsFixture f;
    f.showDialog({1280, 832});
    const auto checks = f.shown(u"knowledgeImportCandidateCheck"_qs);
    ASSERT_EQ(checks.size(), 3);
    // The first row's box: the others sit under the open row, out of sight.
    f.window->click(checks.value(0));
    // Candidates start ticked, so one click unticks the row and counts as an edit.
    EXPECT_FALSE(checks.value(0)->property("checked").toBool());
    QTest::keyClick(&f.window->window(), Qt::Key_Escape);
    f.window->settle();
    ASSERT_EQ(f.shown(u"saveChangesCancel"_qs).size(), 1);
    EXPECT_FALSE(f.reviewDialog->done());
    f.window->click(f.shown(u"saveChangesCancel"_qs).value(0));
    ASSERT_TRUE(test::eventually([&] { return f.shown(u"saveChangesCancel"_qs).isEmpty(); }));
    EXPECT_FALSE(f.reviewDialog->done()) << "Cancel keeps the review";
    // The close button asks the same question as Escape. Discard then ends the review without a
    // result, just as leaving without edits does.
    f.window->click(f.shown(u"adaptiveAppDialogClose"_qs).value(0));
    f.window->settle();
    f.window->click(f.shown(u"saveChangesDiscard"_qs).value(0));
    ASSERT_TRUE(test::eventually([&] { return f.reviewDialog->done(); }));
    EXPECT_FALSE(f.reviewResult.has_value());
}

TEST(KnowledgeImportViewsTest, ASavedReviewClosesTheDialogWithItsResult)
{
    const test::ScopedLanguage en(u"en"_qs);
    KnowledgeImportViewsFixture f;
    // Scripted before the click, so the save call finds a succeeded attempt and the dialog can
    // close by itself.
    f.repository.saves.script(Ok{KnowledgeImportSaveAttempt{
        .id = 1, .status = KnowledgeImportSaveAttemptStatus::succeeded, .insertedCount = 3}});
    f.showDialog({1280, 832});
    f.window->click(f.shown(u"knowledgeImportReviewSave"_qs).value(0));
    ASSERT_TRUE(test::eventually([&] { return f.reviewDialog->done(); }));
    ASSERT_TRUE(f.reviewResult.has_value());
    EXPECT_EQ(f.reviewResult->outcome, KnowledgeImportReviewOutcome::saved);
    // The default batch has three candidates, all ticked, so the recorded call carries three
    // entries.
    EXPECT_EQ(f.repository.saves.last().second.size(), 3);
}

} // namespace
} // namespace vantoro
