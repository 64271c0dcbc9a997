#include "ui/resume/view/resume_avatar_loader.h"

#include "utils/detached.h"
#include "utils/network_reply.h"
#include "utils/run_on_worker.h"
#include "utils/web_address.h"

#include <QBuffer>
#include <QImageReader>
#include <QNetworkAccessManager>

namespace vantoro {

namespace {

// Pictures are kept at most this large: avatars are drawn at 80 logical pixels at most.
constexpr int kKeptEdge = 320;
// A server that stops sending gives way to the initial after this long.
constexpr int kTransferTimeoutMs = 30'000;
// In kibibytes of decoded pixels.
constexpr int kCacheCost = 16 * 1024;
// Decoding refuses pictures that would take more memory than this, in mebibytes.
constexpr int kDecodeAllocationLimit = 64;

// The allowed format that the bytes begin like. Sniffing here, instead of letting Qt ask every
// image plugin, keeps other decoders from ever seeing the bytes.
QByteArray allowedFormatOf(const QByteArray& bytes)
{
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (bytes.startsWith("\xff\xd8\xff"))
        return "jpeg";
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return "webp";
    return {};
}

int cacheCost(const QImage& image)
{
    return std::max(1, static_cast<int>(image.sizeInBytes() / 1024));
}

} // namespace

struct ResumeAvatarLoader::Fetch {
    HttpClientPtr client;
    ReplyPtr reply;
    QByteArray body;
    bool oversized = false;
};

ResumeAvatarLoader::ResumeAvatarLoader(HttpClientFactory httpClients, bool loopbackHttpAllowed, QObject* parent)
    : QObject(parent)
    , m_httpClients(std::move(httpClients))
    , m_loopbackHttpAllowed(loopbackHttpAllowed)
    , m_cache(kCacheCost)
{
}

ResumeAvatarLoader::~ResumeAvatarLoader() = default;

bool ResumeAvatarLoader::isAllowedAddress(const QUrl& url) const
{
    return isAllowedServiceSuppliedAddress(url, m_loopbackHttpAllowed);
}

QImage ResumeAvatarLoader::decode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = allowedFormatOf(bytes);
    if (format.isEmpty())
        return {};
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(kDecodeAllocationLimit);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kKeptEdge || size.height() > kKeptEdge))
        reader.setScaledSize(size.scaled(kKeptEdge, kKeptEdge, Qt::KeepAspectRatio));
    return reader.read();
}

void ResumeAvatarLoader::load(const QUrl& url, QObject* context, Done done)
{
    if (!isAllowedAddress(url)) {
        done({});
        return;
    }
    if (const QImage* cached = m_cache.object(url)) {
        done(*cached);
        return;
    }
    m_waiters[url].append({context, std::move(done)});
    if (m_fetches.contains(url))
        return;

    auto fetch = std::make_shared<Fetch>();
    QNetworkRequest request(url);
    // Another origin could be anything the allowed one names, this machine's ports included.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(kTransferTimeoutMs);
    m_httpClients.prepare(request);
    fetch->client = m_httpClients.create();
    fetch->reply.reset(fetch->client->get(request));
    m_fetches.insert(url, fetch);

    QNetworkReply* reply = fetch->reply.get();
    Fetch* state = fetch.get();
    const auto refuse = [reply, state] {
        state->oversized = true;
        state->body.clear();
        reply->abort();
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, refuse] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > kMaxAvatarBytes)
            refuse();
    });
    connect(reply, &QIODevice::readyRead, this, [reply, state, refuse] {
        if (state->oversized)
            return;
        state->body.append(reply->read(kMaxAvatarBytes + 1 - state->body.size()));
        if (state->body.size() > kMaxAvatarBytes)
            refuse();
    });
    connect(reply, &QNetworkReply::finished, this, [this, url] { finish(url); });
}

void ResumeAvatarLoader::finish(const QUrl& url)
{
    const std::shared_ptr<Fetch> fetch = m_fetches.take(url);
    if (!fetch)
        return;
    QNetworkReply& reply = *fetch->reply;
    // The reply outlives its fetch until its deletion; nothing of it may reach this loader.
    QObject::disconnect(&reply, nullptr, this, nullptr);
    if (!fetch->oversized)
        fetch->body.append(reply.read(kMaxAvatarBytes + 1 - fetch->body.size()));
    const bool usable = !fetch->oversized && fetch->body.size() <= kMaxAvatarBytes
        && reply.error() == QNetworkReply::NoError && httpStatus(reply) == 200;
    if (!usable) {
        deliver(url, {});
        return;
    }
    runDetached(this, decodeAndDeliver(url, std::move(fetch->body)));
}

QCoro::Task<> ResumeAvatarLoader::decodeAndDeliver(QUrl url, QByteArray bytes)
{
    const QPointer<ResumeAvatarLoader> self(this);
    const Completer<QImage> decoded = runOnWorker([bytes = std::move(bytes)] { return decode(bytes); });
    const QImage image = co_await decoded.future();
    // The worker outlives a loader destroyed meanwhile; its picture then has nobody to go to.
    if (self)
        self->deliver(url, image);
}

void ResumeAvatarLoader::deliver(const QUrl& url, const QImage& image)
{
    m_cache.insert(url, new QImage(image), cacheCost(image));
    for (const Waiter& waiter : m_waiters.take(url)) {
        if (waiter.context)
            waiter.done(image);
    }
}

} // namespace vantoro
