/*
 * Fetches a JSON document from the root of a host and turns it into a model. The reply passes
 * through fixed stages: bounded read, status, charset decoding, bounded JSON parsing and model
 * conversion, and the first stage to fail ends the call. A status other than 200 becomes an
 * ApiError; the other failures are rewrapped as a GeneralException that keeps only their text.
 */
#include "data/services/api/version_api_service.h"

#include "data/services/api/api_error.h"
#include "utils/bounded_json.h"
#include "utils/bounded_reply_body.h"
#include "utils/general_exception.h"
#include "utils/network_reply.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QStringDecoder>

namespace vantoro {

namespace {

Error generalFailure(const QString& message)
{
    return Error{makeFailure<GeneralException>(message)};
}

// UTF-8 for JSON without a charset, the named charset when there is one, else Latin-1.
Result<QString> decodeBody(const QByteArray& body, const QString& contentType)
{
    // `text/html; charset="GBK"; x=1` is lower-cased, cut after the eight characters of
    // "charset=", ended at the next semicolon and stripped of quotes, which leaves gbk.
    const QString lower = contentType.toLower();
    QByteArray charset;
    if (const qsizetype at = lower.indexOf(u"charset="_qs); at >= 0)
        charset = lower.sliced(at + 8).section(u';', 0, 0).trimmed().remove(u'"').toLatin1();
    else if (lower.contains(u"json"_qs))
        charset = "utf-8";
    else
        charset = "iso-8859-1";
    // Stateless makes a multi-byte character cut off at the end an error instead of something kept
    // for a next call.
    QStringDecoder decoder(charset.constData(), QStringDecoder::Flag::Stateless);
    if (!decoder.isValid())
        return generalFailure(u"Unknown charset "_qs + QString::fromLatin1(charset));
    QString text = decoder.decode(body);
    if (decoder.hasError())
        return generalFailure(u"The document is not valid "_qs + QString::fromLatin1(charset));
    return Ok{std::move(text)};
}

} // namespace

// Resolving "/" replaces any path in `host` and drops its query, so the request goes to the root.
VersionApiImpl::VersionApiImpl(QUrl host, HttpClientFactory httpClients)
    : m_documentUrl(host.resolved(QUrl(u"/"_qs)))
    , m_httpClients(std::move(httpClients))
{
}

QCoro::Task<Result<VersionActivityInfoResponseApiModel>> VersionApiImpl::getVersionAndActivityInfo()
{
    QNetworkRequest request(m_documentUrl);
    m_httpClients.prepare(request);
    const HttpClientPtr client = m_httpClients.create();
    const ReplyPtr reply(client->get(request));
    BoundedReplyBody replyBody(*reply);
    co_await qCoro(reply.get()).waitForFinished();

    const Result<QByteArray> bytes = replyBody.take(u"The version document");
    if (const Error* oversized = bytes.error())
        co_return generalFailure(oversized->error->toString());
    const std::optional<int> status = httpStatus(*reply);
    if (!status)
        co_return generalFailure(connectionFailure(*reply)->toString());
    const QByteArray& body = bytes.value();
    auto text = decodeBody(body, reply->header(QNetworkRequest::ContentTypeHeader).toString());
    // The text is decoded before this test because an error reply carries it too. If decoding
    // failed, Latin-1 stands in, since it has a character for every byte.
    if (*status != 200)
        co_return Error{makeFailure<ApiError>(*status, 0, text.ok() ? text.value() : QString::fromLatin1(body))};
    if (const Error* error = text.error())
        co_return *error;

    // Encoded again as UTF-8, so the parser sees one encoding whatever charset the reply used.
    const Result<Json> parsed = parseBoundedJson(text.value().toUtf8(), u"The version document");
    if (const Error* error = parsed.error())
        co_return generalFailure(error->error->toString());
    const Json& json = parsed.value();
    if (!json.is_object())
        co_return generalFailure(u"The version document is not a JSON object"_qs);
    auto document = VersionActivityInfoResponseApiModel::fromJson(json);
    if (const Error* error = document.error())
        co_return generalFailure(error->error->toString());
    co_return document;
}

} // namespace vantoro
