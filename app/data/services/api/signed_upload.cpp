/*
 * Checks a signed target, sends the bytes to it in one request and reduces the outcome to success
 * or a coded failure. The address, method and headers are checked before a network client is
 * created, so a refused target costs no traffic. The bytes then move into a SignedUploadBody,
 * which the network reads from while the coroutine waits. The reply's content is discarded and its
 * status alone decides the result; httpStatus() later parses that status back out of the failure
 * code.
 */
#include "data/services/api/signed_upload.h"

#include "data/services/api/signed_upload_body.h"
#include "utils/bounded_reply_body.h"
#include "utils/network_reply.h"
#include "utils/web_address.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>

namespace vantoro {

namespace {

Error uploadFailure(const QString& code)
{
    return Error{makeFailure<SignedUploadException>(code)};
}

const QString kInvalidTarget = u"invalid_target"_qs;
const QString kHttpPrefix = u"http_"_qs;

// Headers that would change the connection rather than describe the bytes, or carry
// credentials of another site.
bool isDroppedHeader(const QString& name)
{
    static const QStringList dropped
        = {u"host"_qs,    u"content-length"_qs,    u"connection"_qs, u"keep-alive"_qs, u"te"_qs,
           u"trailer"_qs, u"transfer-encoding"_qs, u"upgrade"_qs,    u"cookie"_qs};
    // Header names ignore case, so the test runs on the lower-cased name: "Host" matches the list
    // and "Proxy-Authorization" the prefix.
    const QString lower = name.toLower();
    return dropped.contains(lower) || lower.startsWith(u"proxy-");
}

bool isToken(const QString& name)
{
    static const QString separators = u"()<>@,;:\\\"/[]?={} \t"_qs;
    // all_of is true for an empty range, so the empty name needs its own test. "x-id" passes; "x
    // id" and "x:id" fail on a separator.
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.unicode() > 0x20 && c.unicode() < 0x7F && !separators.contains(c);
    });
}

bool isSafeValue(const QString& value)
{
    // A line break inside a value would end the header early and turn the rest into another one.
    // An empty value passes.
    return std::none_of(value.begin(), value.end(),
                        [](QChar c) { return c == u'\r' || c == u'\n' || c == QChar(u'\0'); });
}

} // namespace

SignedUploadException::SignedUploadException(QString code)
    : m_code(std::move(code))
{
}

std::optional<int> SignedUploadException::httpStatus() const
{
    // "http_403" loses its five-character prefix and gives 403; "transport_failed" has no such
    // prefix and gives none.
    if (!m_code.startsWith(kHttpPrefix))
        return std::nullopt;
    return m_code.mid(kHttpPrefix.size()).toInt();
}

QString SignedUploadException::toString() const
{
    return u"SignedUploadException("_qs + m_code + u')';
}

SignedUpload::SignedUpload(HttpClientFactory clients, bool loopbackHttpAllowed)
    : m_clients(std::move(clients))
    , m_loopbackHttpAllowed(loopbackHttpAllowed)
{
}

QCoro::Task<Result<void>> SignedUpload::send(SignedUploadTarget target, QByteArray bytes,
                                             std::optional<QString> contentType, Progress onProgress,
                                             std::shared_ptr<ApiRequestCancellation> cancellation) const
{
    // Everything the upload needs is copied before the first wait: the uploader may go first.
    const HttpClientFactory clients = m_clients;
    // StrictMode makes a malformed address invalid instead of letting QUrl repair it into one the
    // signature does not cover.
    const QUrl url(target.url, QUrl::StrictMode);
    if (!url.isValid())
        co_return uploadFailure(u"transport_failed"_qs);
    if (!isAllowedServiceSuppliedAddress(url, m_loopbackHttpAllowed))
        co_return uploadFailure(kInvalidTarget);
    const QString method = target.method.trimmed().isEmpty() ? u"PUT"_qs : target.method.trimmed();
    if (method.compare(u"PUT"_qs, Qt::CaseInsensitive) != 0 && method.compare(u"POST"_qs, Qt::CaseInsensitive) != 0)
        co_return uploadFailure(kInvalidTarget);

    QNetworkRequest request(url);
    // A redirect comes back as an ordinary reply, so a 302 ends below as "http_302".
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    bool namesContentType = false;
    for (const auto& [name, value] : target.headers) {
        // Validity is tested before the drop list, so a line break in a "cookie" value fails the
        // whole upload although that header would not be sent.
        if (!isToken(name) || !isSafeValue(value))
            co_return uploadFailure(kInvalidTarget);
        if (isDroppedHeader(name))
            continue;
        namesContentType = namesContentType || name.compare(u"content-type"_qs, Qt::CaseInsensitive) == 0;
        request.setRawHeader(name.toUtf8(), value.toUtf8());
    }
    if (contentType && !namesContentType)
        request.setRawHeader("content-type", contentType->toUtf8());
    // The size must be read here, before `bytes` is moved into the body below.
    request.setHeader(QNetworkRequest::ContentLengthHeader, bytes.size());
    clients.prepare(request);

    if (cancellation && cancellation->isCancelled())
        co_return uploadFailure(u"transport_failed"_qs);
    // Released through the event loop, after the finished reply has let go of it.
    const std::unique_ptr<SignedUploadBody, DeleteLater> body(
        new SignedUploadBody(std::move(bytes), kChunkBytes, std::move(onProgress)));
    body->open(QIODevice::ReadOnly);
    // Nothing has been read yet, so this tells 0.0, or 1.0 when there are no bytes.
    body->flushProgress();

    const HttpClientPtr http = clients.create();
    const ReplyPtr reply(http->sendCustomRequest(request, method.toUtf8(), body.get()));
    BoundedReplyBody discarded(*reply);
    if (cancellation)
        cancellation->attach(reply.get());
    co_await qCoro(reply.get()).waitForFinished();
    if (cancellation)
        cancellation->detach(reply.get());
    const bool dropped = discarded.take(u"An upload's reply").error() != nullptr;
    // Tells the last share and drops the callback, so a progress call still queued finds no
    // listener.
    body->stopReporting();
    // A reply too large to read is cut by this side once its status is in: that status stands.
    const QVariant answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // With a 200 already in, an oversized reply still counts as a success; without any status the
    // upload is a transport failure.
    const std::optional<int> status
        = dropped && answered.isValid() ? std::optional(answered.toInt()) : httpStatus(*reply);
    if (!status)
        co_return uploadFailure(u"transport_failed"_qs);
    if (*status < 200 || *status > 299)
        co_return uploadFailure(kHttpPrefix + QString::number(*status));
    co_return Ok{};
}

} // namespace vantoro
