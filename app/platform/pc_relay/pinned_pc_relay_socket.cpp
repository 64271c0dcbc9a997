#include "platform/pc_relay/pinned_pc_relay_socket.h"

#include "platform/pc_relay/constant_time_equal.h"
#include "platform/pc_relay/pc_relay_identity.h"
#include "utils/completer.h"
#include "utils/deadline.h"
#include "utils/network_exception.h"
#include "utils/timeout_exception.h"

#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QWebSocket>

#include <algorithm>

namespace vantoro {

namespace {

// The desktop's answers can carry a whole screenshot.
constexpr quint64 kMaxDesktopMessageBytes = 64 * 1024 * 1024;

bool matches(const QSslCertificate& certificate, const QString& certificatePin)
{
    return !certificate.isNull() && constantTimeEqual(pcRelayCertificatePin(certificate), certificatePin);
}

} // namespace

std::unique_ptr<QWebSocket, DeleteLater> makePinnedPcRelaySocket(const QString& certificatePin)
{
    std::unique_ptr<QWebSocket, DeleteLater> socket(new QWebSocket);
    socket->setMaxAllowedIncomingMessageSize(kMaxDesktopMessageBytes);
    socket->setMaxAllowedIncomingFrameSize(kMaxDesktopMessageBytes);
    socket->setProxy(QNetworkProxy::NoProxy);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates({});
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    socket->setSslConfiguration(tls);
    QWebSocket* raw = socket.get();
    QObject::connect(raw, &QWebSocket::sslErrors, raw, [raw, certificatePin](const QList<QSslError>& errors) {
        const QSslCertificate presented = raw->sslConfiguration().peerCertificate();
        // Only the errors of the pinned certificate itself are forgiven, and only for it.
        const bool onlyThatCertificate = std::all_of(errors.cbegin(), errors.cend(), [&](const QSslError& error) {
            return error.certificate().isNull() || error.certificate() == presented;
        });
        if (matches(presented, certificatePin) && onlyThatCertificate)
            raw->ignoreSslErrors();
        else
            raw->abort();
    });
    return socket;
}

QCoro::Task<Result<std::unique_ptr<WebSocketChannel>>>
openPinnedPcRelayChannel(PcRelayPairingInfo info, Clock& clock, std::chrono::milliseconds limit)
{
    auto channel = std::make_unique<WebSocketChannel>(makePinnedPcRelaySocket(info.certificatePin));
    QWebSocket* socket = &channel->socket();
    // Failed, timed out, or none once open.
    Completer<std::optional<Failure>> opened;
    QObject::connect(socket, &QWebSocket::connected, socket, [opened]() mutable { opened.complete(std::nullopt); });
    QObject::connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), socket,
                     [opened, socket]() mutable {
                         opened.complete(makeFailure<NetworkException>(socket->errorString(), socket->requestUrl()));
                     });
    QObject::connect(socket, &QWebSocket::disconnected, socket, [opened, socket]() mutable {
        opened.complete(makeFailure<NetworkException>(u"The relay closed the connection before it was open"_qs,
                                                      socket->requestUrl()));
    });
    socket->open(info.webSocketUri());
    std::optional<Failure> timedOut = makeFailure<TimeoutException>(u"The PC relay connection did not open in time"_qs,
                                                                    std::chrono::microseconds(limit));
    const std::optional<Failure> failure = co_await awaitWithDeadline(opened, clock, limit, std::move(timedOut));
    if (failure) {
        channel->abort(u"The PC relay connection did not open"_qs);
        co_return Error{*failure};
    }
    co_return Ok{std::move(channel)};
}

bool presentsPinnedCertificate(const QWebSocket& socket, const QString& certificatePin)
{
    return matches(socket.sslConfiguration().peerCertificate(), certificatePin);
}

} // namespace vantoro
