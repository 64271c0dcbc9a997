// A whole 8 MiB PDF import through the knowledge import view model to a storage route on
// loopback: stages, progress notifications and the app's own API and repository for the
// upload, beside the bare signed upload of the same bytes. The resident memory the imports
// add is reported too; the file is held once, so it stays under one file's size.

#include "data/repositories/knowledge/knowledge_repository_impl.h"
#include "data/services/analytics/default_app_device_info_provider.h"
#include "data/services/api/api_client_impl.h"
#include "data/services/api/interview_api_service.h"
#include "data/services/api/signed_upload.h"
#include "data/services/app_info/app_info_provider.h"
#include "platform/preferences/preference_store.h"
#include "support/loopback_storage_sink.h"
#include "support/ratio_reporter.h"
#include "ui/knowledge_base/knowledge_import_view_model.h"
#include "utils/clock.h"
#include "utils/general_exception.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <unistd.h>

namespace vantoro {
namespace {

// Two benchmarks send the same in-memory PDF to a local sink and end up paired in one comparison.
// The import path goes from the view model into a repository that answers the bookkeeping calls
// itself and passes just the upload on to the real repository, API client and sink; the other path
// calls the signed upload directly. Both start a coroutine per iteration and run an event loop
// until it reports back through a round object on the stack, so a round must outlive its
// coroutine.
constexpr qsizetype kPdfBytes = 8 * 1024 * 1024;

class BenchAppInfo final : public AppInfoProvider {
public:
    BenchAppInfo() = default;
    [[nodiscard]] QCoro::Task<Result<AppInfoSnapshot>> getAppInfo() override
    {
        co_return Ok{AppInfoSnapshot{u"1.0.0"_qs, 1, u"1"_qs, u"macos"_qs, u"mac_dmg"_qs}};
    }
};

// Reads come back empty and writes succeed without being kept, so nothing carries over from one
// import to the next through preferences and no disk access enters the timing.
class NoPreferences final : public PreferenceStore {
public:
    [[nodiscard]] Result<std::optional<PreferenceValue>> value(const QString&) override { return Ok{}; }
    [[nodiscard]] Result<void> setValue(const QString&, PreferenceValue) override { return Ok{}; }
    [[nodiscard]] Result<void> remove(const QString&) override { return Ok{}; }
    [[nodiscard]] Result<QStringList> keys() override { return Ok{QStringList()}; }
};

// The service's answers come at once; the upload goes through the app's own repository, API
// and signed upload to the sink.
class LoopbackKnowledgeRepository final : public KnowledgeRepository {
public:
    LoopbackKnowledgeRepository(KnowledgeRepository& real, QString storage)
        : m_real(real)
        , m_storage(std::move(storage))
    {
    }

    QCoro::Task<Result<KnowledgeImportUploadTarget>> createKnowledgeImportUpload(KnowledgeImportFile) override
    {
        // The size limit equals the file size, so the file sits exactly at the limit; both follow
        // kPdfBytes when it changes.
        co_return Ok{KnowledgeImportUploadTarget{.uploadId = 1,
                                                 .uploadRef = u"ref-1"_qs,
                                                 .uploadUrl = m_storage,
                                                 .method = u"PUT"_qs,
                                                 .headers = {{u"x-storage-signature"_qs, u"sig"_qs}},
                                                 .expiresAt = {},
                                                 .maxBytes = kPdfBytes}};
    }
    QCoro::Task<Result<void>>
    uploadKnowledgeImportFile(KnowledgeImportUploadTarget target, KnowledgeImportFile file, UploadProgress onProgress,
                              std::shared_ptr<KnowledgeImportUploadCancellation> cancel) override
    {
        // Not a coroutine itself: it hands back the real repository's task, so the wrapper adds no
        // coroutine frame of its own to the measured upload.
        return m_real.uploadKnowledgeImportFile(std::move(target), std::move(file), std::move(onProgress),
                                                std::move(cancel));
    }
    QCoro::Task<Result<KnowledgeImportBatch>> createKnowledgeImportBatch(QString, QStringList) override
    {
        // Incremented before use, so the first import gets batch 1, the second batch 2, and no id
        // repeats within a run.
        co_return Ok{KnowledgeImportBatch{.id = ++m_batches, .status = KnowledgeImportBatchStatus::queued}};
    }

    QCoro::Task<Result<GetQaPairsResponse>> getQaPairs(int) override { co_return unused(); }
    QCoro::Task<Result<void>> storeQaPairs(QList<QaPair>) override { co_return unused(); }
    QCoro::Task<Result<void>> updateQaPair(QaPair) override { co_return unused(); }
    QCoro::Task<Result<void>> deleteQaPair(QStringList) override { co_return unused(); }
    QCoro::Task<Result<QList<KnowledgeImportBatch>>>
    listKnowledgeImportBatches(int, QList<KnowledgeImportBatchStatus>) override
    {
        co_return unused();
    }
    QCoro::Task<Result<KnowledgeImportBatch>> getKnowledgeImportBatch(qint64) override { co_return unused(); }
    QCoro::Task<Result<KnowledgeImportSaveAttempt>>
    createKnowledgeImportSaveAttempt(QString, QList<KnowledgeImportCandidate>) override
    {
        co_return unused();
    }
    QCoro::Task<Result<KnowledgeImportSaveAttempt>> getKnowledgeImportSaveAttempt(qint64) override
    {
        co_return unused();
    }

private:
    // An Error converts to whichever Result the caller returns, so one helper serves the
    // operations an import is not expected to reach. A call to one of them comes back as a
    // failure, not as an empty success.
    static Error unused() { return Error{makeFailure<GeneralException>(u"not part of the benchmark"_qs)}; }

    // Borrowed, not owned: the real repository has to outlive this one.
    KnowledgeRepository& m_real;
    QString m_storage;
    qint64 m_batches = 0;
};

// Reads the second field of statm, the resident pages, and multiplies it by the page size: 25,600
// pages of 4,096 bytes give 100 MiB. Where the file cannot be opened the result is 0.
qint64 residentBytes()
{
    QFile statm(u"/proc/self/statm"_qs);
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

QByteArray pdfBytes()
{
    QByteArray bytes(kPdfBytes, 'k');
    // Five bytes replace five, so the buffer begins with the PDF signature and keeps its exact
    // length.
    bytes.replace(0, 5, "%PDF-");
    return bytes;
}

struct ImportRound {
    QEventLoop loop;
    bool done = false;
    bool ok = false;
};

// The bytes are taken by value because a coroutine's reference parameters can dangle once it
// suspends; the copy shares the caller's buffer until someone writes to it. The view model and the
// round stay references, which the caller keeps alive.
QCoro::Task<void> importOnce(KnowledgeImportViewModel& imports, QByteArray bytes, ImportRound* round)
{
    KnowledgeImportFile file{.name = u"handbook.pdf"_qs, .bytes = std::move(bytes)};
    const auto result = co_await imports.importPdf(std::move(file));
    round->ok = result.ok() != nullptr;
    // Set before quitting, because quit does nothing on a loop that is not running yet. If the
    // import finishes without suspending, the caller sees this flag and never enters the loop,
    // which would otherwise wait forever.
    round->done = true;
    round->loop.quit();
}

void importPdf(benchmark::State& state)
{
    // From here each object may hold references to those declared above it, so the order matters:
    // destruction runs in reverse and the sink goes last.
    bench::LoopbackStorageSink sink;
    DefaultAppDeviceInfoProvider deviceInfo;
    BenchAppInfo appInfo;
    SystemClock clock;
    ApiClientImpl client(ApiClientConfig::fromBaseUrl(sink.origin()), HttpClientFactory(), deviceInfo, appInfo, clock,
                         []() -> QCoro::Task<HttpHeaders> { co_return HttpHeaders{}; });
    InterviewApiImpl api(client);
    KnowledgeRepositoryImpl real(api);
    LoopbackKnowledgeRepository repository(real, sink.objectUrl(u"/storage/kb/object"_qs).toString());
    NoPreferences preferences;
    KnowledgeImportViewModel imports({.repository = repository, .preferences = preferences, .clock = clock});
    qint64 notifications = 0;
    QObject::connect(&imports, &KnowledgeImportViewModel::changed, &imports, [&notifications] { ++notifications; });

    const QByteArray bytes = pdfBytes();
    // Taken after the PDF is built, so the file's own pages are already in the baseline and the
    // growth shows what the imports add.
    const qint64 baseline = residentBytes();
    qint64 peak = baseline;
    for ([[maybe_unused]] auto _ : state) {
        ImportRound round;
        auto task = importOnce(imports, bytes, &round);
        if (!round.done)
            round.loop.exec();
        if (!round.ok)
            state.SkipWithError("the import failed");
        // Read once per import, after it has ended, and the highest reading is kept.
        peak = std::max(peak, residentBytes());
    }
    state.SetBytesProcessed(state.iterations() * kPdfBytes);
    // Divided by the iteration count when reported: 300 signals over 10 imports show as 30.
    state.counters["notifications"]
        = benchmark::Counter(static_cast<double>(notifications), benchmark::Counter::kAvgIterations);
    state.counters["rss_growth_MiB"] = static_cast<double>(peak - baseline) / (1024.0 * 1024.0);
    state.counters["file_MiB"] = static_cast<double>(kPdfBytes) / (1024.0 * 1024.0);
}
// Wall time is used so that waiting in the event loop for the socket counts, which CPU time would
// leave out.
BENCHMARK(importPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

struct UploadRound {
    QEventLoop loop;
    bool done = false;
    bool ok = false;
};

QCoro::Task<void> uploadOnce(const SignedUpload& uploads, QString url, QByteArray bytes, UploadRound* round)
{
    // Named first: temporaries inside a co_await expression are not safe with this compiler.
    SignedUploadTarget target{.url = std::move(url), .method = u"PUT"_qs, .headers = {}};
    // Does nothing, so the baseline carries no cost for handling progress.
    SignedUpload::Progress progress = [](double) {};
    std::optional<QString> contentType = u"application/pdf"_qs;
    const auto result
        = co_await uploads.send(std::move(target), std::move(bytes), std::move(contentType), std::move(progress));
    round->ok = result.ok() != nullptr;
    round->done = true;
    round->loop.quit();
}

void bareSignedUpload(benchmark::State& state)
{
    bench::LoopbackStorageSink sink;
    const SignedUpload uploads(HttpClientFactory(), true);
    const QByteArray bytes = pdfBytes();
    for ([[maybe_unused]] auto _ : state) {
        UploadRound round;
        // The byte array is shared, not duplicated, when passed in, as in the import benchmark, so
        // neither side pays for an extra 8 MiB copy at this call.
        auto task = uploadOnce(uploads, sink.objectUrl(u"/storage/kb/object"_qs).toString(), bytes, &round);
        if (!round.done)
            round.loop.exec();
        if (!round.ok)
            state.SkipWithError("the signed upload failed");
    }
    state.SetBytesProcessed(state.iterations() * kPdfBytes);
}
BENCHMARK(bareSignedUpload)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace vantoro

int main(int argc, char** argv)
{
    // Must exist before either benchmark runs, since their event loops and Qt's networking depend
    // on it.
    QCoreApplication application(argc, argv);
    return vantoro::bench::runWithRatios(
        argc, argv,
        {{"an 8 MiB import with stages and progress against the bare signed upload", "importPdf", "bareSignedUpload"}});
}
