/*
 * Times sending the same 8 MB body to a loopback storage sink in two ways: with a plain
 * QNetworkAccessManager PUT, and through SignedUpload. Both wait on a nested event loop; in the
 * signed case a coroutine writes its outcome into a Round and stops that Round's loop. The loops
 * and the network classes rely on the QCoreApplication that main creates first.
 */
#include "data/services/api/signed_upload.h"
#include "support/loopback_storage_sink.h"
#include "utils/delete_later.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace vantoro {
namespace {

// The largest file the resume list lets through.
constexpr qsizetype kFileBytes = 8 * 1024 * 1024;

void plainPut(benchmark::State& state)
{
    bench::LoopbackStorageSink sink;
    const QByteArray bytes(kFileBytes, 'r');
    for ([[maybe_unused]] auto _ : state) {
        // A new manager starts with no open connection to reuse, so each iteration pays for
        // connecting.
        QNetworkAccessManager http;
        QNetworkRequest request(sink.objectUrl(u"/bucket/object"_qs));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/pdf"));
        const std::unique_ptr<QNetworkReply, DeleteLater> reply(http.put(request, bytes));
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        if (reply->error() != QNetworkReply::NoError)
            state.SkipWithError("the plain PUT failed");
    }
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}
// Wall time, because a round includes waiting in the event loop, which CPU time would not count.
BENCHMARK(plainPut)->Unit(benchmark::kMillisecond)->UseRealTime();

struct Round {
    QEventLoop loop;
    bool done = false;
    bool ok = false;
};

// The url and bytes are taken by value so the coroutine owns them while suspended; `uploads`,
// `reports` and `round` are only borrowed and must outlive the task.
QCoro::Task<void> sendOnce(const SignedUpload& uploads, QUrl url, QByteArray bytes, qint64* reports, Round* round)
{
    // Named first: temporaries inside a co_await expression are not safe with this compiler.
    SignedUploadTarget target{.url = url.toString(), .method = u"PUT"_qs, .headers = {}};
    SignedUpload::Progress progress = [reports](double) { ++*reports; };
    std::optional<QString> contentType = u"application/pdf"_qs;
    const auto result
        = co_await uploads.send(std::move(target), std::move(bytes), std::move(contentType), std::move(progress));
    round->ok = result.ok() != nullptr;
    round->done = true;
    round->loop.quit();
}

void signedUpload(benchmark::State& state)
{
    bench::LoopbackStorageSink sink;
    const SignedUpload uploads(HttpClientFactory(), true);
    const QByteArray bytes(kFileBytes, 'r');
    qint64 reports = 0;
    for ([[maybe_unused]] auto _ : state) {
        Round round;
        auto task = sendOnce(uploads, sink.objectUrl(u"/bucket/object"_qs), bytes, &reports, &round);
        // quit() has no effect on a loop that is not yet running, so if the task has already
        // finished, exec() would wait for ever.
        if (!round.done)
            round.loop.exec();
        if (!round.ok)
            state.SkipWithError("the signed upload failed");
    }
    state.SetBytesProcessed(state.iterations() * kFileBytes);
    // Divided by the iterations: 30 reports over 10 rounds show as 3.
    state.counters["progress_reports"]
        = benchmark::Counter(static_cast<double>(reports), benchmark::Counter::kAvgIterations);
}
BENCHMARK(signedUpload)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace vantoro

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize has taken out the flags it knows, so a leftover, such as a mistyped one, ends the
    // run with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
