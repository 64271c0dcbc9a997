// The knowledge base and its PDF import against the sandbox in-process: the app's own client,
// API, repository and view models, signed in with the sandbox account's token, taking a PDF
// through upload, batch and save while the app's clock runs ahead of the sandbox's pace.

#include "data/repositories/knowledge/knowledge_repository_impl.h"
#include "data/services/api/api_test_fixture.h"
#include "data/services/api/interview_api_service.h"
#include "sandbox_service.h"
#include "support/eventually.h"
#include "support/memory_preference_store.h"
#include "support/pending.h"
#include "support/printers.h"
#include "ui/knowledge_base/knowledge_base_view_model.h"
#include "ui/knowledge_base/knowledge_import_view_model.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using Status = KnowledgeImportBatchStatus;

// Starts with a 28-byte PDF header and pads it with filler to `size` bytes: 2'000 gives 28 +
// 1'972. A `size` below 28 gives the bare header, as QByteArray makes nothing of a negative
// length.
QByteArray samplePdf(qsizetype size)
{
    QByteArray bytes = "%PDF-1.4\n% knowledge sample\n";
    bytes.append(QByteArray(size - bytes.size(), 'k'));
    return bytes;
}

class KnowledgeImportEndToEndTest : public testing::Test {
protected:
    KnowledgeImportEndToEndTest()
    {
        // Reads the token from the sandbox when the client asks for it, so the tests need no
        // sign-in step. The lambda holds `this`, so the client must not outlive the fixture.
        m_client.setAuthHeaderProvider(
            [this]() -> QCoro::Task<std::optional<QString>> { co_return u"Bearer "_qs + m_sandbox.account().token; });
    }

    // The model works on the fixture's own repository, preferences and clock, and its id source
    // captures `this`, so a test must drop it before the fixture goes. Ids count up from
    // e2e-request-1 across the models made in one test.
    std::unique_ptr<KnowledgeImportViewModel> makeImports()
    {
        return std::make_unique<KnowledgeImportViewModel>(KnowledgeImportViewModel::Dependencies{
            .repository = m_repository,
            .preferences = m_preferences,
            .clock = m_clock,
            .newRequestId = [this]() -> QString { return u"e2e-request-"_qs + QString::number(++m_requestIds); },
        });
    }

    // Waits while the app's clock runs three seconds ahead every 10 ms, so the polls of the
    // view models go out as the sandbox's batches and attempts move on.
    bool whileTimeRuns(const std::function<bool()>& condition)
    {
        // The clock steps before the condition is looked at, so a view model's timers can come due
        // between two looks.
        return test::eventually([&] {
            m_clock.advance(3s);
            return condition();
        });
    }

    // The order of these members matters: the client needs the sandbox's address, the API needs
    // the client, and the repository needs the API. Destruction runs the other way, so the sandbox
    // outlives its callers.
    sandbox::SandboxService m_sandbox{{.knowledgeTick = 5ms}};
    DefaultAppDeviceInfoProvider m_deviceInfo;
    test::ScriptedAppInfo m_appInfo;
    test::VirtualClock m_clock;
    ApiClientImpl m_client{ApiClientConfig::fromBaseUrl(m_sandbox.baseUrl()),
                           HttpClientFactory(),
                           m_deviceInfo,
                           m_appInfo,
                           m_clock,
                           []() -> QCoro::Task<HttpHeaders> { co_return HttpHeaders{}; }};
    InterviewApiImpl m_api{m_client};
    KnowledgeRepositoryImpl m_repository{m_api};
    test::MemoryPreferenceStore m_preferences;
    int m_requestIds = 0;
};

TEST_F(KnowledgeImportEndToEndTest, APdfBecomesSavedItemsExactlyOnceEvenWhenTheSaveIsSentTwice)
{
    KnowledgeBaseViewModel knowledge(m_repository);
    // Nothing here asks for the first page; the model loads it on being made, so the test just
    // waits.
    ASSERT_TRUE(test::eventually([&] { return knowledge.hasLoaded(); }));
    EXPECT_EQ(knowledge.total(), 23);
    EXPECT_EQ(knowledge.totalPages(), 3);
    for (int page = 2; page <= 3; ++page) {
        knowledge.loadMoreQaPairs();
        // Waits for both the page number and the end of loading, so that one page's request is
        // over before the next is made.
        ASSERT_TRUE(test::eventually([&] { return knowledge.currentPage() == page && !knowledge.isLoadingPage(); }));
    }
    EXPECT_EQ(knowledge.qaPairs().size(), 23);

    auto imports = makeImports();
    imports->startMonitoring();
    // The three seeded batches must be in before the import, which later puts its own batch at the
    // front.
    ASSERT_TRUE(test::eventually([&] { return imports->batches().size() == 3 && !imports->isRefreshing(); }));
    EXPECT_TRUE(imports->hasActiveBatches()) << "the seeded running batch";

    std::vector<double> progress;
    // The signal also fires for changes outside the upload, so progress is noted in the uploading
    // stage alone.
    QObject::connect(imports.get(), &KnowledgeImportViewModel::changed, imports.get(), [&] {
        if (imports->uploadStage() == KnowledgeImportUploadStage::uploading)
            progress.push_back(imports->uploadProgress());
    });
    // The import ends once the upload is done and the batch exists. The batch itself is still to
    // be worked through, which the wait on its status below covers.
    test::Pending<Result<KnowledgeImportBatch>> import(
        imports->importPdf({.name = u"Interview Notes.pdf"_qs, .bytes = samplePdf(300'000)}));
    ASSERT_TRUE(test::eventually([&] { return import.done(); }));
    ASSERT_TRUE(import.value().ok()) << import.value().toString().toStdString();
    const qint64 batchId = import.value().value().id;
    // The steps below read the new batch as the first in the list, so its place is checked here.
    EXPECT_EQ(imports->batches().first().id, batchId);
    ASSERT_GE(progress.size(), 3U);
    // Equal neighbours pass: 0.5, 0.5, 1.0 counts as sorted, but a step back does not.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);

    ASSERT_TRUE(whileTimeRuns([&] { return imports->batches().first().status == Status::succeeded; }));
    // The list served to follow the status; the candidates to save are taken from the batch loaded
    // by its id.
    test::Pending<Result<KnowledgeImportBatch>> loaded(imports->loadBatch(batchId));
    ASSERT_TRUE(test::eventually([&] { return loaded.done(); }));
    ASSERT_TRUE(loaded.value().ok());
    const KnowledgeImportBatch batch = loaded.value().value();
    ASSERT_EQ(batch.candidates.size(), 6);
    EXPECT_FALSE(batch.candidates[0].evidence.isEmpty());
    EXPECT_EQ(batch.documentQuality, std::optional(u"good"_qs));
    EXPECT_EQ(batch.warnings.size(), 1);

    const QString scope = u"batch:"_qs + QString::number(batchId);
    // The import took e2e-request-1, so this save goes out as e2e-request-2, the id the resend
    // below spells out. Another id drawn before this line would make the two requests differ.
    test::Pending<Result<qint64>> saved(imports->saveCandidates(batch.candidates, scope));
    // The same request sent again, as after a reply that was lost on the way.
    test::Pending<Result<KnowledgeImportSaveAttempt>> resent(
        m_repository.createKnowledgeImportSaveAttempt(u"e2e-request-2"_qs, batch.candidates));
    // Both requests are under way together, and the app's clock must run for the save to see its
    // attempt finish.
    ASSERT_TRUE(whileTimeRuns([&] { return saved.done() && resent.done(); }));
    ASSERT_TRUE(saved.value().ok()) << saved.value().toString().toStdString();
    EXPECT_EQ(saved.value().value(), 6);
    ASSERT_TRUE(resent.value().ok());
    EXPECT_EQ(resent.value().value().id, 1) << "the same attempt";

    test::Pending<Result<void>> refreshed(knowledge.refreshQaPairs());
    ASSERT_TRUE(test::eventually([&] { return refreshed.done(); }));
    // The two sends add six items once, 29 in all; saving them twice would give 35.
    EXPECT_EQ(knowledge.total(), 23 + 6);
    // The list runs newest first, so the last candidate saved comes out on top.
    EXPECT_EQ(knowledge.qaPairs().first().question, batch.candidates.last().question);
}

TEST_F(KnowledgeImportEndToEndTest, AFileNamedToFailEndsFailedAndAnEmptyItemIsRefused)
{
    auto imports = makeImports();
    imports->startMonitoring();
    test::Pending<Result<KnowledgeImportBatch>> import(
        imports->importPdf({.name = u"scan-fail.pdf"_qs, .bytes = samplePdf(2'000)}));
    ASSERT_TRUE(test::eventually([&] { return import.done(); }));
    ASSERT_TRUE(import.value().ok()) << import.value().toString().toStdString();
    // A file that cannot be processed still uploads and gets its batch, so the import above
    // succeeds and the failure shows later as the batch's status.
    ASSERT_TRUE(whileTimeRuns([&] { return imports->batches().first().status == Status::failed; }));
    EXPECT_TRUE(imports->batches().first().errorMessage.has_value());

    // The question is a single space, which must count as empty; the answer is filled in, so the
    // refusal can't come from there.
    test::Pending<Result<void>> refused(
        m_repository.storeQaPairs({QaPair{.id = {}, .question = u" "_qs, .answer = u"a"_qs}}));
    ASSERT_TRUE(test::eventually([&] { return refused.done(); }));
    ASSERT_TRUE(refused.value().error());
    EXPECT_TRUE(refused.value().failure()->toString().contains(u"businessCode: 40021"_qs));
}

} // namespace
} // namespace vantoro
