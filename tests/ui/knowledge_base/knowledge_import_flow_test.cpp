/*
 * Runs the import and review flows from end to end and checks what the user sees and what reaches
 * the service. An import picks a file, checks it, asks for an upload target, uploads and creates a
 * batch; the fixture answers the steps around the upload, and the test answers the upload itself.
 * A review loads its batch, opens as a dialog or a page, and waits until the test closes it. The
 * tests then compare the toasts, request counts and dismissed batches.
 */
#include "ui/knowledge_base/knowledge_import_flow_fixture.h"
#include "ui/knowledge_base/review/knowledge_import_review_result.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace vantoro {
namespace {

using Status = KnowledgeImportBatchStatus;
using test::KnowledgeImportFlowFixture;
using test::Pending;

// 8 x 1024 x 1024 bytes, the largest size that is still accepted.
constexpr qint64 kEightMiB = 8'388'608;

// Runs one flow until it ends, doing `during` once the upload is under way.
void runFlow(KnowledgeImportFlowFixture& f, QCoro::Task<void> flow,
             const std::function<void(KnowledgeImportFlowFixture&)>& during = {})
{
    // A failed ASSERT in this helper returns from the helper alone, so the calling test goes on to
    // its own checks.
    Pending<bool> running(test::finished(std::move(flow)));
    if (during) {
        // The flow's end also stops the wait, so a flow that ends before uploading does not hold
        // the test until the wait runs out. `during` is then still called.
        ASSERT_TRUE(test::eventually(
            [&] { return running.done() || f.model->uploadStage() == KnowledgeImportUploadStage::uploading; }));
        during(f);
    }
    ASSERT_TRUE(test::eventually([&] { return running.done(); }));
}

// The prefix of a toast is its kind. The size limit is inclusive: 8,388,608 bytes are sent and
// 8,388,609 refused. An empty or vanished file gets the size message, while a folder passes the
// name check and then ends as a failed import.
TEST(KnowledgeImportFlowTest, EveryWayAFlowEndsSaysSoInOneToastOrNone)
{
    const QString started = u"info: Background extraction started. You can work on something else."_qs;
    const QString tooLarge = u"error: PDF files must be 8 MB or smaller"_qs;
    const QString failed = u"error: File import failed. Try again."_qs;
    struct Case {
        const char* name;
        std::function<QCoro::Task<void>(KnowledgeImportFlowFixture&)> run;
        // Empty for flows that end without an upload, since there is nothing to answer.
        std::function<void(KnowledgeImportFlowFixture&)> during;
        QStringList toasts;
        int uploads;
    };
    const auto pickAndImport = [](const QString& name, qint64 size) {
        // Name and size are captured by value because the returned function is kept in the table
        // and called later, when the arguments of pickAndImport are gone.
        return [name, size](KnowledgeImportFlowFixture& f) {
            f.pick(name, size);
            return pickAndStartKnowledgeImport(f.context(), f.model.get());
        };
    };
    const auto uploadsAnswer = [](KnowledgeImportFlowFixture& f) { f.repository.uploads.answer(Ok{}); };
    const auto openBatch = [](KnowledgeImportFlowFixture& f) {
        return openKnowledgeImportBatchReview(7, f.context(), f.model.get(), &f.knowledge);
    };
    const std::vector<Case> cases{
        {"SCAN.PDF passes the name check", pickAndImport(u"SCAN.PDF"_qs, 2'000), uploadsAnswer, {started}, 1},
        {"scan.pdf.zip is no PDF", pickAndImport(u"scan.pdf.zip"_qs, 2'000), {}, {u"error: Choose a PDF file"_qs}, 0},
        {"an empty file", pickAndImport(u"empty.pdf"_qs, 0), {}, {tooLarge}, 0},
        {"one byte over 8 MiB", pickAndImport(u"big.pdf"_qs, kEightMiB + 1), {}, {tooLarge}, 0},
        {"a file gone since it was picked",
         [](KnowledgeImportFlowFixture& f) {
             // The path is set directly instead of through pick(), which would create the file.
             f.files.picked = f.folder.filePath(u"gone.pdf"_qs);
             return pickAndStartKnowledgeImport(f.context(), f.model.get());
         },
         {},
         {tooLarge},
         0},
        {"a folder named like a PDF",
         [](KnowledgeImportFlowFixture& f) {
             EXPECT_TRUE(QDir(f.folder.path()).mkdir(u"folder.pdf"_qs));
             f.files.picked = f.folder.filePath(u"folder.pdf"_qs);
             return pickAndStartKnowledgeImport(f.context(), f.model.get());
         },
         {},
         {failed},
         0},
        {"exactly 8 MiB is imported", pickAndImport(u"full.pdf"_qs, kEightMiB), uploadsAnswer, {started}, 1},
        {"nothing picked",
         [](KnowledgeImportFlowFixture& f) { return pickAndStartKnowledgeImport(f.context(), f.model.get()); },
         {},
         {},
         0},
        {"a cancelled upload ends silently",
         pickAndImport(u"notes.pdf"_qs, 2'000),
         [](KnowledgeImportFlowFixture& f) {
             // The cancel comes before the failed answer, so the flow must treat that failure as
             // the user's own choice and show no error. The upload still counts as sent.
             f.model->cancelUpload();
             f.repository.uploads.answer(test::importFailure("connection closed"));
         },
         {},
         1},
        {"a failed upload",
         pickAndImport(u"notes.pdf"_qs, 2'000),
         [](KnowledgeImportFlowFixture& f) { f.repository.uploads.answer(test::importFailure("status 500")); },
         {failed},
         1},
        {"a batch that fails to load",
         [openBatch](KnowledgeImportFlowFixture& f) {
             // Scripted before the flow starts, so the batch request finds its answer ready and
             // the flow can end without a `during` step.
             f.repository.batches.script(test::importFailure("status 500"));
             return openBatch(f);
         },
         {},
         {u"error: Failed to load"_qs},
         0},
        {"a failed batch has nothing to review",
         [openBatch](KnowledgeImportFlowFixture& f) {
             f.repository.batches.script(Ok{test::importBatch(7, Status::failed)});
             return openBatch(f);
         },
         {},
         {u"error: No knowledge candidates to save"_qs},
         0},
        {"a succeeded batch without candidates has nothing to review",
         [openBatch](KnowledgeImportFlowFixture& f) {
             f.repository.batches.script(Ok{test::reviewableBatch(7, 0)});
             return openBatch(f);
         },
         {},
         {u"error: No knowledge candidates to save"_qs},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture per case keeps toasts, counts and scripted answers from leaking into the
        // next one.
        KnowledgeImportFlowFixture f;
        f.acceptImports();
        runFlow(f, c.run(f), c.during);
        EXPECT_EQ(f.notifications.shown, c.toasts);
        EXPECT_EQ(f.repository.uploads.count(), c.uploads);
        // An upload target is asked for exactly when an upload follows, so a refused file stops
        // before the first request to the service.
        EXPECT_EQ(f.repository.targets.count() > 0, c.uploads > 0) << "a refused file is not sent on";
        // Whether the flow succeeded, failed or was cancelled, the model must be back at idle.
        EXPECT_EQ(f.model->uploadStage(), KnowledgeImportUploadStage::idle);
        // The review cases in this table end in an error toast, so neither a dialog nor a page may
        // have opened.
        EXPECT_TRUE(f.dialogs.shown().isEmpty());
        EXPECT_TRUE(f.navigator.stack().empty());
    }
}

TEST(KnowledgeImportFlowTest, ThePickedFileIsSentWholeUnderItsOwnName)
{
    KnowledgeImportFlowFixture f;
    f.acceptImports();
    f.pick(u"SCAN.PDF"_qs, 2'000);
    runFlow(f, pickAndStartKnowledgeImport(f.context(), f.model.get()),
            [](KnowledgeImportFlowFixture& g) { g.repository.uploads.answer(Ok{}); });
    EXPECT_EQ(f.files.lastExtensions, QStringList{u"pdf"_qs});
    // Stops the test here if nothing was uploaded, because the lines below read the last upload.
    ASSERT_EQ(f.repository.uploads.count(), 1);
    const auto& upload = f.repository.uploads.last();
    // The name keeps its capitals although the extension check ignores case, and the content type
    // is the same for PDF and pdf.
    EXPECT_EQ(upload->file.name, u"SCAN.PDF"_qs);
    EXPECT_EQ(upload->file.bytes.size(), 2'000);
    EXPECT_EQ(upload->file.contentType, u"application/pdf"_qs);
}

TEST(KnowledgeImportFlowTest, AFlowWhoseScreenWentShowsNothing)
{
    KnowledgeImportFlowFixture f;
    f.acceptImports();
    f.pick(u"notes.pdf"_qs, 2'000);
    runFlow(f, pickAndStartKnowledgeImport(f.context(), f.model.get()), [](KnowledgeImportFlowFixture& g) {
        // The screen goes while the upload is open. The same failure gives an error toast in the
        // table above, so an empty list here is due to the missing screen.
        g.screen.reset();
        g.repository.uploads.answer(test::importFailure("status 500"));
    });
    EXPECT_EQ(f.notifications.shown, QStringList{});
}

// The review closed with `result` after it opened on a layout.
struct ReviewEnd {
    const char* name;
    bool expanded;
    // An invalid QVariant stands for a review left without a result.
    QVariant result;
    // Matters just for a saved review, since a review that was left asks for no reload.
    bool reloadFails;
    QStringList toasts;
    bool dismissed;
};

TEST(KnowledgeImportFlowTest, AReviewShowsByLayoutAndOnlyASavedOneHidesItsBatchAndReloadsTheItems)
{
    const QVariant saved = QVariant::fromValue(KnowledgeImportReviewResult{KnowledgeImportReviewOutcome::saved});
    const std::vector<ReviewEnd> ends{
        {"dialog saved", true, saved, false, {}, true},
        {"page saved", false, saved, false, {}, true},
        {"dialog left", true, QVariant(), false, {}, false},
        {"page left", false, QVariant(), false, {}, false},
        {"saved, then the items fail to reload", true, saved, true, {u"error: Failed to load"_qs}, true},
    };
    for (const ReviewEnd& end : ends) {
        SCOPED_TRACE(end.name);
        KnowledgeImportFlowFixture f;
        // Settles the request sent when the knowledge model was created. From here a page request
        // can only come from the flow, and the count stands at 1.
        f.repository.pages.answer(Error{test::importFailure("first page")});
        f.repository.batches.script(Ok{test::reviewableBatch(7)});
        Pending<bool> flow(
            test::finished(openKnowledgeImportBatchReview(7, f.context(end.expanded), f.model.get(), &f.knowledge)));
        // The batch has loaded, but the flow must stay open until the review is closed.
        ASSERT_FALSE(flow.done());
        if (end.expanded) {
            EXPECT_EQ(f.dialogs.shown(), QStringList{u"KnowledgeImportReviewDialog.qml"_qs});
            f.dialogs.close(end.result);
        } else {
            // Guards the back() call below, which needs a page on the stack.
            ASSERT_EQ(f.navigator.stack().size(), 1U);
            EXPECT_EQ(f.navigator.stack().back()->name, u"KnowledgeImportReviewScreen"_qs);
            f.navigator.pop(end.result);
        }
        // Read after the review closed and before the reload is answered: 2 when the flow asked
        // for page 1 again, 1 when it did not.
        const int pagesBefore = f.repository.pages.count();
        // A review that was left has no request waiting, so there is nothing to answer. Both
        // branches name the Result type because a conditional expression needs a common type.
        if (f.repository.pages.waiting() > 0)
            f.repository.pages.answer(end.reloadFails ? Result<GetQaPairsResponse>(Error{test::importFailure("page")})
                                                      : Result<GetQaPairsResponse>(Ok{GetQaPairsResponse{}}));
        ASSERT_TRUE(flow.done());
        EXPECT_EQ(f.notifications.shown, end.toasts);
        // The batch is hidden once the review is saved, even when the reload after it fails.
        EXPECT_EQ(f.model->dismissedBatchIds().contains(7), end.dismissed);
        EXPECT_EQ(pagesBefore, end.dismissed ? 2 : 1) << "a saved review reloads page 1 once";
    }
}

} // namespace
} // namespace vantoro
