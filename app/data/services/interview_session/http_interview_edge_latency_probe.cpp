/*
 * Measures how quickly a server answers by sending GET requests one after another and keeping the
 * shortest time. Each attempt makes its URL unique, starts the clock, and waits for the response
 * head or the deadline. The work runs in coroutines, so the probe can be closed or destroyed while
 * one is suspended; guarded pointers are checked after each wait before members are used again.
 */
#include "data/services/interview_session/http_interview_edge_latency_probe.h"

#include "utils/address_without_query.h"
#include "utils/clock.h"
#include "utils/completer.h"
#include "utils/deadline.h"
#include "utils/network_reply.h"
#include "utils/web_address.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace vantoro {

namespace {

using Elapsed = std::optional<std::chrono::microseconds>;

// Only http(s) addresses with a host are measured, without user info or fragment.
std::optional<QUrl> probeAddress(const QString& address)
{
    QUrl url(address, QUrl::StrictMode);
    if (!isWebAddress(url))
        return std::nullopt;
    // User info left in the URL could be used by Qt to answer an authentication challenge.
    url.setUserInfo({});
    url.setFragment({});
    return url;
}

QNetworkRequest pingRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setRawHeader("Cache-Control", "no-store, no-cache");
    request.setRawHeader("Pragma", "no-cache");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Nothing learnt from one answer goes out with the next request.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    // A redirect is an answer in its own right; following it would time another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

// True once the response head arrives (any status), false when the request fails first. The
// reply stays in its client's object tree, drains its body unwatched and frees itself.
Completer<bool> watchResponseHead(QNetworkReply* reply)
{
    // The handlers below hold copies of this completer, and several can fire for one reply. The
    // result relies on the first completion counting, since destruction after a good answer still
    // reports false.
    Completer<bool> answered;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, answered]() mutable {
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
            answered.complete(true);
    });
    // Discarding the data as it arrives keeps an unwanted body from piling up in the reply's
    // buffer.
    QObject::connect(reply, &QIODevice::readyRead, reply, [reply] { reply->skip(reply->bytesAvailable()); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, answered]() mutable {
        // Judged by the presence of a status, not by the reply's error: a 404 counts as answered,
        // a refused connection does not.
        answered.complete(httpStatus(*reply).has_value());
        reply->deleteLater();
    });
    // A reply freed with its client never finishes.
    QObject::connect(reply, &QObject::destroyed, [answered]() mutable { answered.complete(false); });
    return answered;
}

} // namespace

HttpInterviewEdgeLatencyProbe::HttpInterviewEdgeLatencyProbe(HttpClientFactory httpClients, Clock& clock,
                                                             InterviewEdgeLatencyProbeOptions options, QObject* parent)
    : QObject(parent)
    , m_httpClients(std::move(httpClients))
    , m_clock(clock)
    , m_options(options)
    , m_client(m_httpClients.create())
{
}

QCoro::Task<Result<Elapsed>> HttpInterviewEdgeLatencyProbe::measure(QString address)
{
    if (!m_client)
        co_return Error{makeFailure<InterviewEdgeLatencyProbeClosedException>()};
    const std::optional<QUrl> url = probeAddress(address);
    if (!url) {
        co_return Error{makeFailure<FormatException>(u"Latency probe address is not an http or https address"_qs,
                                                     addressWithoutQuery(QUrl(address)))};
    }

    // Becomes null if the probe is destroyed during a wait; the loops then return an empty result
    // without touching the options or the client.
    const QPointer<HttpInterviewEdgeLatencyProbe> self(this);
    for (int i = 0; i < m_options.warmUpAttempts; ++i) {
        co_await attempt(*url);
        if (!self)
            co_return Ok{};
    }
    Elapsed shortest;
    for (int i = 0; i < m_options.measuredAttempts; ++i) {
        const Elapsed elapsed = co_await attempt(*url);
        if (!self)
            co_return Ok{};
        // Failed attempts are skipped: 42 ms, none and 37 ms give 37 ms. If the probe is closed
        // midway, the remaining attempts return none at once and the best time so far is still
        // reported.
        if (elapsed && (!shortest || *elapsed < *shortest))
            shortest = elapsed;
    }
    co_return Ok{shortest};
}

void HttpInterviewEdgeLatencyProbe::close()
{
    // Waiting attempts are released through the destroyed handler of their replies, and the null
    // client makes later measurements fail.
    m_client.reset();
}

QCoro::Task<Elapsed> HttpInterviewEdgeLatencyProbe::attempt(QUrl address)
{
    if (!m_client)
        co_return std::nullopt;
    QNetworkRequest request = pingRequest(cacheBusting(std::move(address)));
    m_httpClients.prepare(request);

    const QPointer<HttpInterviewEdgeLatencyProbe> self(this);
    // Started right before the request is sent, so any connection setup this attempt needs is part
    // of its time.
    const qint64 startedMs = m_clock.elapsedMs();
    QNetworkReply* reply = m_client->get(request);
    // Closing the probe frees the reply along with the client, so the raw pointer cannot be relied
    // on after the wait.
    const QPointer<QNetworkReply> pending(reply);
    const bool answered
        = co_await awaitWithDeadline(watchResponseHead(reply), m_clock, m_options.attemptTimeout, false);
    if (!answered) {
        // After a timeout the request is still running; aborting it triggers the finished handler,
        // which schedules the reply's deletion. No member is used here, so this can come before
        // the check on the probe.
        if (pending)
            pending->abort();
        co_return std::nullopt;
    }
    if (!self)
        co_return std::nullopt;
    // The clock counts whole milliseconds: a start at 1250 and an end at 1287 give 37 ms, returned
    // as 37000 microseconds.
    co_return std::chrono::milliseconds(m_clock.elapsedMs() - startedMs);
}

QUrl HttpInterviewEdgeLatencyProbe::cacheBusting(QUrl address)
{
    const qint64 nowUs = m_clock.now().toMSecsSinceEpoch() * 1000;
    // The counter separates requests made within the same millisecond. With counter 4, a query
    // "a=1" becomes "a=1&_=<time>-4".
    const QString pair = u"_="_qs + QString::number(nowUs) + u'-' + QString::number(m_requestCounter++);
    const QString query = address.query(QUrl::FullyEncoded);
    if (query.isEmpty())
        address.setQuery(pair);
    else
        address.setQuery(query + u'&' + pair);
    return address;
}

} // namespace vantoro
