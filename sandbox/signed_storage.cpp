/*
 * Hands out upload slots over HTTP and checks what is sent to them. reserve() files a slot under
 * its key and returns the address and headers an uploader has to send; store() answers requests
 * below /objects/ and fills the slot's bytes; received() reads them back. The three meet only in
 * the slot map, so each takes the mutex first.
 */
#include "signed_storage.h"

#include "account_guard.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace vantoro::sandbox {

namespace {

constexpr const char* kObjectsPath = "/objects/";
constexpr const char* kSignatureHeader = "x-storage-signature";

} // namespace

SignedStorage::SignedStorage()
{
    const std::string objects = std::string(kObjectsPath) + ".+";
    for (const char* method : {"PUT", "POST"})
        m_http.respondMatching(method, objects, [this](const auto& request) { return store(request); });
}

SignedStorage::Reservation SignedStorage::reserve(const std::string& key, const std::string& contentType, qint64 size,
                                                  qint64 maxBytes)
{
    const std::lock_guard lock(m_mutex);
    // The counter and the random number give a second reservation of the same key a new signature.
    // Its fresh slot drops bytes stored before, and the earlier signature then gets a 403.
    const QByteArray seed = QByteArray::fromStdString(key) + QByteArray::number(++m_signatures)
        + QByteArray::number(QRandomGenerator::global()->generate64());
    const std::string signature = QCryptographicHash::hash(seed, QCryptographicHash::Sha256).toHex().toStdString();
    m_slots[key]
        = {.signature = signature, .contentType = contentType, .size = size, .maxBytes = maxBytes, .bytes = {}};

    QUrl url = m_http.baseUrl();
    url.setPath(QString::fromLatin1(kObjectsPath) + QString::fromStdString(key));
    url.setQuery(u"expires=1796090400"_qs);
    return {.url = url,
            .method = "PUT",
            .headers = {{kSignatureHeader, signature}, {"Content-Type", contentType}},
            .maxBytes = maxBytes};
}

std::optional<std::string> SignedStorage::received(const std::string& key)
{
    const std::lock_guard lock(m_mutex);
    const auto slot = m_slots.find(key);
    // Empty for an unknown key and for a slot not yet filled; a stored object of zero bytes gives
    // an empty string instead.
    return slot == m_slots.end() ? std::nullopt : slot->second.bytes;
}

test::ServiceReply SignedStorage::store(const test::RecordedRequest& request)
{
    const std::string key = request.path.substr(std::string(kObjectsPath).size());
    const std::lock_guard lock(m_mutex);
    const auto slot = m_slots.find(key);
    if (slot == m_slots.end())
        return failure(404, "no such upload");
    Slot& reserved = slot->second;
    if (request.header(kSignatureHeader) != reserved.signature)
        return failure(403, "signature does not match");
    if (request.header("content-type") != reserved.contentType)
        return failure(400, "content type differs from the reservation");
    const auto size = static_cast<qint64>(request.body.size());
    // The limit comes before the exact size: with 100 bytes reserved and a limit of 50, a body of
    // 100 gets 413 and one of 40 gets 400.
    if (size > reserved.maxBytes)
        return failure(413, "object exceeds max_bytes");
    if (size != reserved.size)
        return failure(400, "size differs from the reservation");
    // The slot stays open, so a repeated valid upload replaces the bytes.
    reserved.bytes = request.body;
    test::ServiceReply stored;
    stored.contentType = "text/plain";
    stored.body = "stored";
    return stored;
}

} // namespace vantoro::sandbox
