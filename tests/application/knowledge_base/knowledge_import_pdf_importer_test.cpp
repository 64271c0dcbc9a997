/*
 * Walks a PDF import through its three repository calls, upload target, upload and batch creation,
 * answering each by hand so that the importer can be examined between them. After the last answer
 * the batch must be in the monitor's list and the importer idle again. A cancel takes effect up to
 * the upload; once the creation has been asked for, its outcome is reported as usual.
 */
#include "application/knowledge_base/knowledge_import_engine_fixture.h"
#include "domain/models/knowledge/knowledge_import_exceptions.h"
#include "support/pending.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Stage = KnowledgeImportUploadStage;
using Status = KnowledgeImportBatchStatus;
using test::KnowledgeImportEngineFixture;
using test::Pending;

KnowledgeImportFile pdf()
{
    return KnowledgeImportFile{.name = u"notes.pdf"_qs, .bytes = QByteArray(2'000, 'p')};
}

KnowledgeImportUploadTarget target()
{
    return KnowledgeImportUploadTarget{.uploadId = 3, .uploadRef = u"ref-3"_qs, .maxBytes = 8 << 20};
}

TEST(KnowledgeImportPdfImporterTest, TheCreatedBatchJoinsTheMonitoredBatchesUnderOneRequestId)
{
    KnowledgeImportEngineFixture f;
    Pending<Result<KnowledgeImportBatch>> import(f.importer.importPdf(pdf()));
    f.repository.targets.answer(Ok{target()});
    f.repository.uploads.answer(Ok{});
    EXPECT_EQ(f.importer.stage(), Stage::submitting);
    // The upload is complete, so progress stands at 1.0 while the batch is still being created.
    EXPECT_DOUBLE_EQ(f.importer.progress(), 1.0);
    f.repository.creates.answer(Ok{KnowledgeImportEngineFixture::batch(9, Status::queued)});

    ASSERT_TRUE(import.done());
    EXPECT_EQ(f.repository.creates.count(), 1);
    EXPECT_EQ(f.repository.creates.last().first, u"request-1"_qs);
    EXPECT_EQ(f.importer.stage(), Stage::idle);
    ASSERT_EQ(f.monitor.batches().size(), 1);
    EXPECT_EQ(f.monitor.batches()[0].id, 9);
}

TEST(KnowledgeImportPdfImporterTest, ACancelEndsTheImportQuietlyOnlyBeforeTheBatchIsCreated)
{
    struct Case {
        const char* name;
        Stage cancelAt;
        bool cancelled;
    };
    const Case cases[] = {
        {"preparing", Stage::preparing, true},
        {"uploading", Stage::uploading, true},
        {"submitting", Stage::submitting, false},
    };
    for (const Case& c : cases) {
        KnowledgeImportEngineFixture f;
        Pending<Result<KnowledgeImportBatch>> import(f.importer.importPdf(pdf()));
        // Each answer moves the import on by one stage: none leaves it preparing, the target
        // brings uploading, and the finished upload brings submitting.
        if (c.cancelAt != Stage::preparing)
            f.repository.targets.answer(Ok{target()});
        if (c.cancelAt == Stage::submitting)
            f.repository.uploads.answer(Ok{});
        ASSERT_EQ(f.importer.stage(), c.cancelAt) << c.name;
        f.importer.cancel();
        // The closed connection's own failure, whatever the step.
        const Error closed = KnowledgeImportEngineFixture::failure("connection closed");
        // Failing all three queues lets one body serve every stage: whichever call is waiting gets
        // the failure.
        f.repository.targets.failWaiting(closed.error);
        f.repository.uploads.failWaiting(closed.error);
        f.repository.creates.failWaiting(closed.error);

        ASSERT_TRUE(import.done()) << c.name;
        // The cast is null for the plain connection failure, so it tells an import that ended as
        // cancelled from one that simply failed.
        const bool cancelled
            = dynamic_cast<const KnowledgeImportCancelledException*>(import.value().failure().get()) != nullptr;
        EXPECT_EQ(cancelled, c.cancelled) << c.name;
        // A cancelled import shows no error, while a failed creation does, even after cancel().
        EXPECT_EQ(f.shownError.has_value(), !c.cancelled) << c.name;
        EXPECT_EQ(f.importer.stage(), Stage::idle) << c.name;
    }
}

} // namespace
} // namespace vantoro
