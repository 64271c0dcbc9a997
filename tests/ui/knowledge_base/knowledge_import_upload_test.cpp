/*
 * Drives an import through the view model one repository call at a time: ask for an upload target,
 * send the bytes, create the batch. Tests either answer each waiting call by hand, to look at the
 * stage in between, or script the answers up front so that the import runs through at once. Beside
 * the normal path they cover the checks on the file, cancelling and failing at each stage, a
 * second import during the first, and disposing the model in the middle of an upload.
 */
#include "ui/knowledge_base/knowledge_import_fixture.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Stage = KnowledgeImportUploadStage;
using Status = KnowledgeImportBatchStatus;
using test::importBatch;
using test::importFailure;
using test::importOutcome;
using test::KnowledgeImportFixture;
using test::pdfFile;
using test::Pending;

// The default limit equals the largest file an import accepts, 8 << 20 = 8,388,608 bytes, so only
// a test that passes a smaller limit meets the server's refusal.
KnowledgeImportUploadTarget uploadTarget(qint64 maxBytes = 8 << 20)
{
    return KnowledgeImportUploadTarget{.uploadId = 3, .uploadRef = u"ref-3"_qs, .maxBytes = maxBytes};
}

// Answers an upload as the real one ends once its cancellation fired: the closed
// connection's failure, which the view model must read as a cancel.
void answerUploadAsClosed(KnowledgeImportFixture& f)
{
    f.repository.uploads.answer(importFailure("connection closed"));
}

TEST(KnowledgeImportUploadTest, AnImportGoesThroughItsStagesAndItsBatchComesFirst)
{
    KnowledgeImportFixture f;
    // Queued before monitoring starts, so batch 1 is already listed when the import adds its own.
    f.repository.lists.script(Ok{QList{importBatch(1, Status::succeeded)}});
    f.model->startMonitoring();

    const KnowledgeImportFile file = pdfFile();
    // The import stops at each repository call until the test answers it, which is why the stage
    // can be checked right after every answer.
    Pending<Result<KnowledgeImportBatch>> import(f.model->importPdf(file));
    EXPECT_EQ(f.model->uploadStage(), Stage::preparing);
    f.repository.targets.answer(Ok{uploadTarget()});
    EXPECT_EQ(f.model->uploadStage(), Stage::uploading);
    const auto upload = f.repository.uploads.last();
    // constData() is needed on both sides: data() on a shared, non-const byte array would detach
    // it, and the pointers would differ even though the import had copied nothing.
    EXPECT_EQ(upload->file.bytes.constData(), file.bytes.constData()) << "the bytes are shared, not copied";
    upload->onProgress(0.5);
    EXPECT_DOUBLE_EQ(f.model->uploadProgress(), 0.5);
    // Progress above the full amount is clamped, so 1.7 reads as 1.0.
    upload->onProgress(1.7);
    EXPECT_DOUBLE_EQ(f.model->uploadProgress(), 1.0);
    f.repository.uploads.answer(Ok{});
    EXPECT_EQ(f.model->uploadStage(), Stage::submitting);
    // The batch is created from the target's uploadRef, not its uploadId of 3, together with a
    // request id.
    EXPECT_EQ(f.repository.creates.last(), (std::pair{u"request-1"_qs, QStringList{u"ref-3"_qs}}));
    f.repository.creates.answer(Ok{importBatch(9, Status::queued)});

    ASSERT_TRUE(import.done());
    EXPECT_EQ(import.value().value().id, 9);
    EXPECT_EQ(f.model->uploadStage(), Stage::idle);
    EXPECT_DOUBLE_EQ(f.model->uploadProgress(), 0.0);
    // Batch 1 came from the list and batch 9 from the import; the new one goes in front without
    // another list answer being given.
    ASSERT_EQ(f.model->batches().size(), 2);
    EXPECT_EQ(f.model->batches()[0].id, 9);
    EXPECT_TRUE(f.model->pollDelay().has_value()) << "the new batch is active";
}

TEST(KnowledgeImportUploadTest, AFileIsCheckedBeforeAnythingStarts)
{
    struct Case {
        const char* name;
        KnowledgeImportFile file;
        QString outcome;
    };
    // The size limits are inclusive: 8,388,608 bytes pass and 8,388,609 do not, while 0 bytes is
    // refused with the same message. The extension is compared without regard to case.
    const std::vector<Case> cases{
        {"a name in capitals", pdfFile(10, u"report.PDF"_qs), u"ok"_qs},
        {"not a pdf", pdfFile(10, u"report.docx"_qs), u"FormatException: Only PDF files are supported"_qs},
        {"empty", pdfFile(0), u"FormatException: PDF file must be between 1 byte and 8 MiB"_qs},
        {"8 MiB", pdfFile(8 << 20), u"ok"_qs},
        {"one byte more", pdfFile((8 << 20) + 1), u"FormatException: PDF file must be between 1 byte and 8 MiB"_qs},
    };
    for (const Case& c : cases) {
        KnowledgeImportFixture f;
        // With all three calls scripted, an accepted file is imported to the end within importPdf,
        // so done() holds at once for accepted and refused files alike.
        f.repository.targets.script(Ok{uploadTarget()});
        f.repository.uploads.script(Ok{});
        f.repository.creates.script(Ok{importBatch(1, Status::queued)});
        Pending<Result<KnowledgeImportBatch>> import(f.model->importPdf(c.file));
        ASSERT_TRUE(import.done()) << c.name;
        EXPECT_EQ(importOutcome(import.value()), c.outcome) << c.name;
        // A refused file must not even ask for an upload target.
        EXPECT_EQ(f.repository.targets.count(), c.outcome == u"ok" ? 1 : 0) << c.name;
        EXPECT_EQ(f.model->uploadStage(), Stage::idle) << c.name;
    }
}

TEST(KnowledgeImportUploadTest, EachStageEndsAsItShouldWhenCancelledOrFailed)
{
    struct Case {
        const char* name;
        // Plays the rest of the import after importPdf has started it, so each case begins with
        // the target call waiting.
        std::function<void(KnowledgeImportFixture&)> play;
        QString outcome;
        // A cancel ends the import with a failed result but leaves no error text on the model; the
        // other failures put the same message in both.
        std::optional<QString> errorText;
        int uploads;
        int creates;
    };
    const QString cancelled = u"Knowledge import cancelled"_qs;
    const std::vector<Case> cases{
        {"cancel while preparing: the upload that follows is cancelled before sending",
         [](KnowledgeImportFixture& f) {
             // Cancelling here does not end the target call. Once that is answered the upload call
             // is still made, with its cancellation already fired, hence one upload and no batch
             // in the expected counts.
             f.model->cancelUpload();
             f.repository.targets.answer(Ok{uploadTarget()});
             EXPECT_TRUE(f.repository.uploads.last()->cancellation->isCancelled());
             answerUploadAsClosed(f);
         },
         cancelled, std::nullopt, 1, 0},
        {"cancel while uploading wins over the closed connection",
         [](KnowledgeImportFixture& f) {
             f.repository.targets.answer(Ok{uploadTarget()});
             f.repository.uploads.last()->onProgress(0.4);
             f.model->cancelUpload();
             EXPECT_TRUE(f.repository.uploads.last()->cancellation->isCancelled());
             answerUploadAsClosed(f);
         },
         cancelled, std::nullopt, 1, 0},
        {"cancel while submitting changes nothing",
         [](KnowledgeImportFixture& f) {
             f.repository.targets.answer(Ok{uploadTarget()});
             f.repository.uploads.answer(Ok{});
             // By now the bytes are uploaded and the create call is under way, so the cancel is
             // ignored and the import still returns its batch.
             f.model->cancelUpload();
             f.repository.creates.answer(Ok{importBatch(4, Status::queued)});
         },
         u"ok"_qs, std::nullopt, 1, 1},
        {"the target is refused",
         [](KnowledgeImportFixture& f) { f.repository.targets.answer(importFailure("refused")); },
         u"Exception: refused"_qs, u"Exception: refused"_qs, 0, 0},
        {"the target is too small",
         [](KnowledgeImportFixture& f) { f.repository.targets.answer(Ok{uploadTarget(1'000)}); },
         u"FormatException: PDF exceeds the server upload limit"_qs,
         u"FormatException: PDF exceeds the server upload limit"_qs, 0, 0},
        {"the batch is refused",
         [](KnowledgeImportFixture& f) {
             f.repository.targets.answer(Ok{uploadTarget()});
             f.repository.uploads.answer(Ok{});
             f.repository.creates.answer(importFailure("no upload"));
         },
         u"Exception: no upload"_qs, u"Exception: no upload"_qs, 1, 1},
    };
    for (const Case& c : cases) {
        KnowledgeImportFixture f;
        // The size matters to the case with the small target: 2,000 bytes exceed its limit of
        // 1,000, so the import fails before any upload, yet they fit the default limit used by the
        // others.
        Pending<Result<KnowledgeImportBatch>> import(f.model->importPdf(test::pdfFile(2'000)));
        c.play(f);
        ASSERT_TRUE(import.done()) << c.name;
        EXPECT_EQ(importOutcome(import.value()), c.outcome) << c.name;
        EXPECT_EQ(f.model->errorText(), c.errorText) << c.name;
        EXPECT_EQ(f.model->uploadStage(), Stage::idle) << c.name;
        EXPECT_DOUBLE_EQ(f.model->uploadProgress(), 0.0) << c.name;
        EXPECT_EQ(f.repository.uploads.count(), c.uploads) << c.name;
        EXPECT_EQ(f.repository.creates.count(), c.creates) << c.name;
    }
}

TEST(KnowledgeImportUploadTest, ASecondImportIsRefusedAndDisposingCancelsTheFirstSilently)
{
    KnowledgeImportFixture f;
    Pending<Result<KnowledgeImportBatch>> first(f.model->importPdf(pdfFile()));
    f.repository.targets.answer(Ok{uploadTarget()});

    // The refusal comes back at once and must leave the first import alone, so its stage is still
    // uploading afterwards.
    Pending<Result<KnowledgeImportBatch>> second(f.model->importPdf(pdfFile()));
    ASSERT_TRUE(second.done());
    EXPECT_EQ(importOutcome(second.value()), u"Exception: A knowledge import is already running"_qs);
    EXPECT_EQ(f.model->uploadStage(), Stage::uploading);

    // Counted before dispose() so that a change reported by disposing, or by the late end of the
    // first import, makes the last check fail.
    const int before = static_cast<int>(f.changes.size());
    f.model->dispose();
    EXPECT_TRUE(f.repository.uploads.last()->cancellation->isCancelled());
    // Disposing only fires the cancellation; the waiting upload still has to end before the first
    // import can finish with its cancelled result.
    answerUploadAsClosed(f);
    ASSERT_TRUE(first.done());
    EXPECT_EQ(importOutcome(first.value()), u"Knowledge import cancelled"_qs);
    EXPECT_EQ(f.changes.size(), before);
}

} // namespace
} // namespace vantoro
