#include "ui/resume/view/resume_avatar_loader.h"

#include "data/services/download/bounded_download.h"
#include "utils/delete_later.h"
#include "utils/detached.h"
#include "utils/run_on_worker.h"
#include "utils/web_address.h"

#include <QBuffer>
#include <QImageReader>

namespace vantoro {

namespace {

// Pictures are kept at most this large: avatars are drawn at 80 logical pixels at most.
constexpr int kKeptEdge = 320;
// A server that stops sending gives way to the initial after this long.
constexpr std::chrono::milliseconds kTransferTimeout{30'000};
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

    // Deleted on a later turn, since it is still finishing when it tells; and it may tell
    // after this loader went, until then.
    auto finished = [self = QPointer(this), url](std::optional<QByteArray> body) {
        if (self)
            self->finish(url, std::move(body));
    };
    m_fetches.insert(url, std::shared_ptr<BoundedDownload>(new BoundedDownload(m_httpClients, url, kMaxAvatarBytes,
                                                                               kTransferTimeout, std::move(finished)),
                                                           DeleteLater()));
}

void ResumeAvatarLoader::finish(const QUrl& url, std::optional<QByteArray> body)
{
    m_fetches.remove(url);
    if (!body) {
        deliver(url, {});
        return;
    }
    runDetached(this, decodeAndDeliver(url, std::move(*body)));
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
