#include "data/services/api/signed_upload.h"
#include "utils/delete_later.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpServer>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace vantoro {
namespace {

// The largest file the resume list lets through.
constexpr qsizetype kFileBytes = 8 * 1024 * 1024;

// Storage on loopback: reads each request's head and its announced body, then answers 200.
class SinkServer {
public:
    SinkServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    [[nodiscard]] QUrl url() const
    {
        return QUrl(u"http://127.0.0.1:"_qs + QString::number(m_server.serverPort()) + u"/bucket/object?sig=1"_qs);
    }

private:
    static void serve(QTcpSocket* socket)
    {
        auto head = std::make_shared<QByteArray>();
        auto remaining = std::make_shared<qint64>(-1);
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, head, remaining] {
            if (*remaining < 0) {
                head->append(socket->readAll());
                const qsizetype end = head->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                const qsizetype field = head->toLower().indexOf("content-length:");
                const qsizetype lineEnd = head->indexOf("\r\n", field);
                *remaining
                    = head->mid(field + 15, lineEnd - field - 15).trimmed().toLongLong() - (head->size() - end - 4);
            } else {
                *remaining -= socket->readAll().size();
            }
            if (*remaining == 0) {
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
                head->clear();
                *remaining = -1;
            }
        });
    }

    QTcpServer m_server;
};

void plainPut(benchmark::State& state)
{
    SinkServer sink;
    const QByteArray bytes(kFileBytes, 'r');
    for ([[maybe_unused]] auto _ : state) {
        QNetworkAccessManager http;
        QNetworkRequest request(sink.url());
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
BENCHMARK(plainPut)->Unit(benchmark::kMillisecond)->UseRealTime();

struct Round {
    QEventLoop loop;
    bool done = false;
    bool ok = false;
};

QCoro::Task<void> sendOnce(const SignedUpload& uploads, QUrl url, QByteArray bytes, qint64* reports, Round* round)
{
    // Named first: temporaries inside a co_await expression are not safe with this compiler.
    SignedUploadTarget target{.url = url.toString(), .method = u"PUT"_qs, .headers = {}};
    SignedUpload::Progress progress = [reports](qint64, qint64) { ++*reports; };
    std::optional<QString> contentType = u"application/pdf"_qs;
    const auto result
        = co_await uploads.send(std::move(target), std::move(bytes), std::move(contentType), std::move(progress));
    round->ok = result.ok() != nullptr;
    round->done = true;
    round->loop.quit();
}

void signedUpload(benchmark::State& state)
{
    SinkServer sink;
    const SignedUpload uploads(HttpClientFactory(), true);
    const QByteArray bytes(kFileBytes, 'r');
    qint64 reports = 0;
    for ([[maybe_unused]] auto _ : state) {
        Round round;
        auto task = sendOnce(uploads, sink.url(), bytes, &reports, &round);
        if (!round.done)
            round.loop.exec();
        if (!round.ok)
            state.SkipWithError("the signed upload failed");
    }
    state.SetBytesProcessed(state.iterations() * kFileBytes);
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
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
