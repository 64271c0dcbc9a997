/*
 * Runs the desktop end of the relay as one state machine over web sockets. The front door hands
 * over each opened socket, which waits in the pending list under a timer until its hello is
 * accepted, and then becomes the single client. Text frames are routed by that state: pending
 * sockets may only say hello, the client may send commands, and other sockets are ignored. One
 * request id at most is outstanding; it is set by a command and cleared by its answer, by the
 * phone leaving or by a stop. Stopping returns everything to the state before start.
 */
#include "platform/pc_relay/pc_relay_server.h"

#include "platform/pc_relay/constant_time_equal.h"
#include "platform/pc_relay/pc_relay_front_door.h"
#include "platform/pc_relay/pc_relay_socket_exception.h"
#include "utils/bounded_json.h"

#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QWebSocket>

#include <algorithm>

namespace vantoro {

namespace {

using namespace std::chrono_literals;

constexpr auto kHelloTimeout = 5s;
constexpr auto kTokenLifetime = 300s;
constexpr int kTokenBytes = 32;
// A phone whose network dropped says no goodbye: it is let go after 15 to 20 s without an answer.
constexpr auto kPingInterval = 5s;
// Compared only at a ping tick, so the actual wait depends on where between two ticks the phone
// was last heard.
constexpr qint64 kSilenceLimitMs = 15'000;
// A phone sends only small JSON requests.
constexpr quint64 kMaxPhoneMessageBytes = 16 * 1024;

QString newToken()
{
    // The bytes can start uninitialized because the system's secure generator overwrites all 32.
    // Encoded they give the 43 characters that parseSecure expects.
    QByteArray bytes(kTokenBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

std::optional<QString> requestText(const Json& object, const char* key)
{
    // A missing key, a null and a value of another type all give nullopt, so callers treat them
    // alike and get never throws on the type.
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

QSslConfiguration tlsFor(const PcRelayIdentity& identity)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(identity.certificate);
    tls.setPrivateKey(identity.privateKey);
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    // The phone is not asked for a certificate of its own; it proves itself with the token in its
    // hello.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}

} // namespace

PcRelayServer::PcRelayServer(PcRelayServerSetup setup, QObject* parent)
    : QObject(parent)
    , m_setup(std::move(setup))
{
    // Checked in debug builds only; start uses both without another test.
    Q_ASSERT(m_setup.clock && m_setup.identity);
}

PcRelayServer::~PcRelayServer()
{
    // Must come before the streams close, so that listeners still get the final false.
    stopNow();
    m_commands.close();
    m_connectedChanges.close();
}

QCoro::Task<Result<PcRelayServerEndpoint>> PcRelayServer::start(PcRelayWirePurpose purpose)
{
    // This holds even when another purpose is asked for: stop first to change the purpose or to
    // get a fresh token.
    if (m_endpoint)
        co_return Ok{*m_endpoint};
    const std::optional<QHostAddress> address = m_setup.hostRules.loopbackAllowed
        ? std::optional(QHostAddress(QHostAddress::LocalHost))
        : choosePcRelayBindAddress(m_setup.interfaces());
    if (!address)
        co_return Error{makeFailure<PcRelaySocketException>(
            u"No reachable non-loopback IPv4 address is available for PC relay"_qs)};
    Result<PcRelayIdentity> identity = m_setup.identity();
    if (identity.error())
        co_return *identity.error();

    // The door stays local until it listens, so a failed start leaves the server's members as they
    // were.
    auto door = std::make_unique<PcRelayFrontDoor>(*m_setup.clock, tlsFor(identity.value()));
    connect(door.get(), &PcRelayFrontDoor::opened, this, &PcRelayServer::admit);
    // Port 0 lets the system pick a free port when the preferred one is taken. The endpoint
    // therefore takes its port from the door, not from the setup.
    if (!door->listen(*address, m_setup.preferredPort) && !door->listen(*address, 0))
        co_return Error{makeFailure<PcRelaySocketException>(u"PC relay could not listen: "_qs + door->errorString())};

    m_door = std::move(door);
    m_tokenSpent = false;
    m_endpoint = PcRelayServerEndpoint{
        .host = address->toString(),
        .port = m_door->serverPort(),
        .protocolVersion = protocolVersion(purpose),
        .purpose = purpose,
        .token = newToken(),
        .expiresAt = m_setup.clock->now().addSecs(kTokenLifetime.count()),
        .certificatePin = identity.value().pin(),
    };
    co_return Ok{*m_endpoint};
}

QCoro::Task<void> PcRelayServer::stop()
{
    stopNow();
    co_return;
}

QCoro::Task<void> PcRelayServer::dispose()
{
    stopNow();
    m_commands.close();
    m_connectedChanges.close();
    co_return;
}

void PcRelayServer::stopNow()
{
    // The list is emptied before the loop because abort can emit disconnected, and onGone would
    // then erase entries from the list being walked.
    for (Pending& pending : std::exchange(m_pending, {})) {
        if (pending.socket)
            pending.socket->abort();
    }
    // A normal close tells the phone the desktop ended the relay, not that the link broke.
    if (QPointer<QWebSocket> client = std::exchange(m_client, nullptr))
        client->close(QWebSocketProtocol::CloseCodeNormal);
    m_pingTimer.reset();
    m_pendingRequestId.reset();
    // Sent even when no phone was paired. The client is already null here, so the closing socket's
    // later disconnected signal adds no second false.
    emitConnected(false);
    // Dropping the door closes the port.
    m_door.reset();
    m_endpoint.reset();
    m_tokenSpent = false;
}

void PcRelayServer::admit(QWebSocket* socket)
{
    // Owned here until it disconnects, and with the server at the latest.
    socket->setParent(this);
    // The message limit is needed beside the frame limit, since one message may be spread over
    // many small frames.
    socket->setMaxAllowedIncomingMessageSize(kMaxPhoneMessageBytes);
    socket->setMaxAllowedIncomingFrameSize(kMaxPhoneMessageBytes);
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString& message) { onText(socket, message); });
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket] { onBinary(socket); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { onGone(socket); });
    // A damaged TLS record leaves the socket open but unreadable: end it.
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [socket] { socket->abort(); });
    // Turned away without a hello timer or a pending entry. The signals are connected already, so
    // onGone still deletes the socket once it disconnects.
    if (m_client) {
        reject(socket, u"client_already_connected"_qs, u"Another mobile client is already connected"_qs,
               u"Another client is already connected"_qs);
        return;
    }
    // The timer may fire after the socket is deleted, so it holds a guarded pointer. It also asks
    // whether the socket is still pending, because by then it may have paired or been refused.
    QPointer<QWebSocket> guarded(socket);
    m_pending.push_back({
        .socket = guarded,
        .helloTimer = m_setup.clock->startTimer(kHelloTimeout, false,
                                                [this, guarded] {
                                                    if (guarded && isPending(guarded))
                                                        reject(guarded, u"authentication_timeout"_qs,
                                                               u"Pairing authentication timed out"_qs);
                                                }),
    });
}

void PcRelayServer::onText(QWebSocket* socket, const QString& message)
{
    const bool pending = isPending(socket);
    // A rejected socket can still deliver text while its close is under way; nothing more is done
    // for it.
    if (!pending && socket != m_client)
        return;
    // Any text counts as a sign of life, even one that is refused below.
    if (socket == m_client)
        m_clientHeardMs = m_setup.clock->elapsedMs();
    const bool writtenTest = m_endpoint && m_endpoint->purpose == PcRelayWirePurpose::writtenTest;
    const Result<Json> decoded = parseBoundedJson(message.toUtf8(), u"A PC relay request");
    const std::optional<QString> invalid = decoded.error()     ? std::optional(u"Message must be valid JSON"_qs)
        : !decoded.value().is_object() ? std::optional(u"Message must be a JSON object"_qs)
                                       : std::nullopt;
    if (invalid) {
        // The same bad message has three outcomes: a pending socket is refused and closed, a
        // written-test client gets an error and stays, and an interview client gets no reply.
        if (pending)
            refuseHello(socket, u"invalid_message"_qs, *invalid);
        else if (writtenTest)
            sendToClient(m_setup.codec.encodeError(u"invalid_message"_qs, *invalid));
        return;
    }
    if (pending)
        hello(socket, decoded.value());
    else if (writtenTest)
        command(decoded.value());
    else
        sendToClient(m_setup.codec.encodeError(u"unsupported_action"_qs, u"Unsupported PC relay action"_qs));
}

void PcRelayServer::onBinary(QWebSocket* socket)
{
    // Binary frames follow the rules for invalid text, but do not count as a sign of life for the
    // silence check.
    if (isPending(socket))
        refuseHello(socket, u"invalid_message"_qs, u"Message must be a JSON object"_qs);
    else if (socket == m_client && m_endpoint && m_endpoint->purpose == PcRelayWirePurpose::writtenTest)
        sendToClient(m_setup.codec.encodeError(u"invalid_message"_qs, u"Message must be a JSON object"_qs));
}

void PcRelayServer::hello(QWebSocket* socket, const Json& object)
{
    // Tested before the credentials, so a wrong token also gets pairing_expired once the time is
    // up, and the moment of expiry itself is already too late. If two phones are pending and one
    // pairs, the other ends here because the token is spent.
    if (!m_endpoint || m_tokenSpent || m_setup.clock->now() >= m_endpoint->expiresAt) {
        refuseHello(socket, u"pairing_expired"_qs, u"The pairing code has expired"_qs);
        return;
    }
    const auto version = object.find("protocol_version");
    // The order matters: get is reached only after the key is found and holds an integer. A
    // version sent as "2" or 2.0 is refused.
    const bool valid = requestText(object, "action") == u"hello"_qs && version != object.end()
        && version->is_number_integer() && version->get<qint64>() == m_endpoint->protocolVersion
        && requestText(object, "purpose") == wireValue(m_endpoint->purpose)
        && constantTimeEqual(requestText(object, "token").value_or(QString()), m_endpoint->token);
    if (!valid) {
        refuseHello(socket, u"authentication_failed"_qs, u"Invalid pairing credentials"_qs);
        return;
    }
    if (m_client) {
        reject(socket, u"client_already_connected"_qs, u"Another mobile client is already connected"_qs,
               u"Another client is already connected"_qs);
        return;
    }
    pair(socket);
}

void PcRelayServer::refuseHello(QWebSocket* socket, const QString& code, const QString& message)
{
    // The door is told while the socket is still open, before reject begins to close it. The hello
    // timeout and the refusal of a second client call reject directly and so do not report a
    // failed hello.
    m_door->helloFailed(socket);
    reject(socket, code, message);
}

void PcRelayServer::pair(QWebSocket* socket)
{
    // Leaving the pending list turns later texts from this socket into commands and makes the
    // hello timeout a no-op.
    forget(socket);
    m_door->paired(socket);
    // Whoever else saw the code cannot use it now; the next phone needs a new one.
    m_tokenSpent = true;
    m_client = socket;
    m_pendingRequestId.reset();
    // Starts the silence count at pairing; otherwise the first check would measure from the
    // previous phone's last sign of life.
    m_clientHeardMs = m_setup.clock->elapsedMs();
    connect(socket, &QWebSocket::pong, this, [this, socket] {
        if (socket == m_client)
            m_clientHeardMs = m_setup.clock->elapsedMs();
    });
    m_pingTimer = m_setup.clock->startTimer(kPingInterval, true, [this] { checkClientAnswers(); });
    // The ready frame goes out before the change is announced, so audio sent by a listener in
    // response cannot precede it.
    sendToClient(m_setup.codec.encodeReady(m_endpoint->protocolVersion, m_endpoint->purpose));
    emitConnected(true);
}

void PcRelayServer::checkClientAnswers()
{
    if (!m_client)
        return;
    // Example with ticks every 5 s and a last answer at 5.1 s: at 10, 15 and 20 s the silence is
    // 4.9, 9.9 and 14.9 s and a ping goes out; at 25 s it is 19.9 s and the phone is dropped.
    if (m_setup.clock->elapsedMs() - m_clientHeardMs < kSilenceLimitMs) {
        m_client->ping();
        return;
    }
    // The pointer is copied because onGone clears m_client. Using it afterwards works since onGone
    // only schedules the deletion, and a second onGone caused by abort finds no client and
    // announces nothing.
    QWebSocket* silent = m_client;
    onGone(silent);
    silent->abort();
}

void PcRelayServer::command(const Json& object)
{
    const std::optional<QString> action = requestText(object, "action");
    if (!action || !pcRelayCommandTypeFromAction(*action)) {
        sendToClient(m_setup.codec.encodeError(u"unsupported_action"_qs, u"Unsupported PC relay action"_qs));
        return;
    }
    const std::optional<QString> requestId = requestText(object, "request_id");
    // A blank id is refused, but an accepted one is kept with its spaces, as the phone gets it
    // back unchanged.
    if (!requestId || requestId->trimmed().isEmpty()) {
        sendToClient(m_setup.codec.encodeError(u"invalid_request_id"_qs, u"A non-empty request_id is required"_qs));
        return;
    }
    if (m_pendingRequestId) {
        // Carries the new request's id, so the phone can tell that this one was refused while the
        // earlier one goes on.
        sendToClient(m_setup.codec.encodeError(u"busy"_qs, u"A screenshot request is already in progress"_qs,
                                               *requestId));
        return;
    }
    // Set before the command is published, so a listener that answers at once already finds its
    // request.
    m_pendingRequestId = *requestId;
    sendToClient(m_setup.codec.encodeAck(*action, *requestId));
    m_commands.add(PcRelayCommand{.action = *action, .requestId = *requestId});
}

void PcRelayServer::onGone(QWebSocket* socket)
{
    forget(socket);
    if (socket == m_client) {
        m_client = nullptr;
        m_pingTimer.reset();
        // An answer still being prepared for this phone then finds no matching request and is not
        // sent to the next one.
        m_pendingRequestId.reset();
        emitConnected(false);
    }
    // Deletion is deferred because this usually runs inside one of the socket's own signals.
    socket->deleteLater();
}

void PcRelayServer::reject(QWebSocket* socket, const QString& code, const QString& message, const QString& reason)
{
    // Also stops further messages from being handled while the socket closes. The socket is not
    // deleted here; its disconnected signal leads to onGone.
    forget(socket);
    if (socket->state() != QAbstractSocket::ConnectedState)
        return;
    socket->sendTextMessage(m_setup.codec.encodeError(code, message));
    socket->close(QWebSocketProtocol::CloseCodePolicyViolated, reason.isEmpty() ? message : reason);
}

void PcRelayServer::forget(QWebSocket* socket)
{
    // Does nothing for a socket that is not pending, so onGone and reject can call it for any
    // socket. The hello timer's handle goes with the entry.
    std::erase_if(m_pending, [socket](const Pending& pending) { return pending.socket == socket; });
}

bool PcRelayServer::isPending(const QWebSocket* socket) const
{
    return std::any_of(m_pending.cbegin(), m_pending.cend(),
                       [socket](const Pending& pending) { return pending.socket == socket; });
}

bool PcRelayServer::sendToClient(const QString& frame)
{
    // A client whose closing handshake has begun is still m_client, so the state is tested too.
    if (!m_client || m_client->state() != QAbstractSocket::ConnectedState)
        return false;
    m_client->sendTextMessage(frame);
    return true;
}

void PcRelayServer::emitConnected(bool connected)
{
    m_connectedChanges.add(connected);
}

bool PcRelayServer::sendSystemAudio(const QByteArray& bytes)
{
    return sendToClient(m_setup.codec.encodeAudioMessage(PcRelayAudioType::system, bytes));
}

bool PcRelayServer::sendMicrophoneAudio(const QByteArray& bytes)
{
    return sendToClient(m_setup.codec.encodeAudioMessage(PcRelayAudioType::microphone, bytes));
}

bool PcRelayServer::sendScreenshot(const QString& imageBase64, const std::optional<QString>& requestId,
                                   const QString& type)
{
    // Without an id the image answers whichever request is open. With one it must match, so a late
    // image for request A is dropped while B is open.
    if (!m_pendingRequestId || (requestId && *requestId != *m_pendingRequestId))
        return false;
    const QString answered = *m_pendingRequestId;
    // A failed send leaves the request open.
    if (!sendToClient(m_setup.codec.encodeScreenshotMessage(imageBase64, answered, type)))
        return false;
    // Compared again so that only the request just answered is cleared, should the id have changed
    // during the send.
    if (m_pendingRequestId == answered)
        m_pendingRequestId.reset();
    return true;
}

bool PcRelayServer::sendError(const QString& code, const QString& message, const std::optional<QString>& requestId)
{
    // Stricter than sendScreenshot: a missing id never equals the open one, so an error must name
    // its request.
    if (!m_pendingRequestId || requestId != m_pendingRequestId)
        return false;
    if (!sendToClient(m_setup.codec.encodeError(code, message, requestId)))
        return false;
    m_pendingRequestId.reset();
    return true;
}

bool PcRelayServer::sendAck(const QString& action, const QString& requestId)
{
    // Also false when no request is open, as an empty optional equals no string. The request stays
    // open after the ack.
    if (requestId != m_pendingRequestId)
        return false;
    return sendToClient(m_setup.codec.encodeAck(action, requestId));
}

} // namespace vantoro
