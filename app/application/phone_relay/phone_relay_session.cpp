/*
 * Keeps at most one relay connection for the phone and passes its events to the handlers. open()
 * checks the pairing address, connects and starts listening; the connection then ends either by
 * close(), which is silent, or by the stream's end or first error, which reaches onEnded. Both
 * endings take the client out of the session first and close it in a coroutine that owns it, so
 * the session can be destroyed or opened again meanwhile.
 */
#include "application/phone_relay/phone_relay_session.h"

#include "application/phone_relay/close_relay_client.h"
#include "application/phone_relay/open_phone_relay.h"
#include "platform/pc_relay/pinned_pc_relay_socket.h"
#include "platform/pc_relay/web_socket_pc_relay_client.h"
#include "utils/detached.h"
#include "utils/general_exception.h"

#include <QCoreApplication>
#include <QPointer>

namespace vantoro {

namespace {

QCoro::Task<Result<std::unique_ptr<WebSocketChannel>>> openStrictly(PcRelayPairingInfo pairing, Clock& clock,
                                                                    PcRelayHostRules rules)
{
    Result<PcRelayPairingInfo> strict
        = PcRelayPairingInfo::parseSecure(pairing.pairingAddress(), pairing.purpose, rules);
    if (strict.error())
        co_return *strict.error();
    co_return co_await openPinnedPcRelayChannel(strict.value(), clock, WebSocketPcRelayClient::kOpenLimit);
}

} // namespace

PhoneRelaySession::PhoneRelaySession(Clock& clock, PcRelayHostRules hostRules, Handlers handlers, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_hostRules(std::move(hostRules))
    , m_handlers(std::move(handlers))
{
}

PhoneRelaySession::~PhoneRelaySession()
{
    // Under the application: the close may end after the session is gone.
    runDetached(QCoreApplication::instance(), close());
}

QCoro::Task<Result<void>> PhoneRelaySession::open(PcRelayPairingInfo pairing)
{
    if (m_client || m_connecting)
        co_return Error{makeFailure<GeneralException>(u"PC relay is already connected or connecting"_qs)};
    m_connecting = true;
    QPointer<PhoneRelaySession> self(this);
    // The address is read again under this session's host rules before anything is opened.
    PcRelaySocketOpener sockets = [clock = &m_clock, rules = m_hostRules](PcRelayPairingInfo info) {
        // The lambda holds the clock's address and a copy of the rules, not the session, so it
        // still works if the session goes while connecting. The clock has to outlive the attempt.
        return openStrictly(std::move(info), *clock, rules);
    };
    PcRelayClientAttacher<WebSocketPcRelayClient> clients
        = [clock = &m_clock](std::unique_ptr<WebSocketChannel> channel, PcRelayPairingInfo info) {
              return WebSocketPcRelayClient::attach(std::move(channel), std::move(info), *clock);
          };
    auto connected = co_await openPhoneRelay(std::move(sockets), std::move(clients), pairing);
    if (!self) {
        // The connection succeeded but its session is gone, so the client is closed under the
        // application.
        if (connected.ok())
            runDetached(QCoreApplication::instance(), closeRelayClient(connected.value()));
        co_return Error{makeFailure<GeneralException>(u"PC relay session was closed"_qs)};
    }
    m_connecting = false;
    if (connected.error())
        co_return *connected.error();
    // Must be set before listening, since the callbacks act only for the client stored here.
    m_client = connected.value();
    m_pairing = std::move(pairing);
    listenTo(m_client);
    co_return Ok{};
}

void PhoneRelaySession::listenTo(const std::shared_ptr<WebSocketPcRelayClient>& client)
{
    const std::weak_ptr<WebSocketPcRelayClient> weak = client;
    // The expiry test matters once `m_client` is null: an expired pointer locks to null too, and
    // the two would compare equal.
    const auto isCurrent = [this, weak] { return !weak.expired() && weak.lock() == m_client; };
    m_events = client->events().listen({
        .onData =
            [this, isCurrent](const PcRelayEvent& event) {
                if (isCurrent())
                    m_handlers.onEvent(event);
            },
        // The first error ends the listening, like the end of the stream.
        .onError =
            [this, isCurrent](const Failure& failure) {
                if (isCurrent())
                    onTerminated(failure);
            },
        .onDone =
            [this, isCurrent] {
                if (isCurrent())
                    onTerminated(nullptr);
            },
    });
}

void PhoneRelaySession::onTerminated(const Failure& cause)
{
    // With the client taken out, isCurrent() is false for further callbacks, so the end is
    // reported once.
    auto client = std::exchange(m_client, nullptr);
    m_pairing.reset();
    // Moved out: this runs inside the subscription's own callback, which must outlive the call.
    StreamSubscription ended = std::move(m_events);
    runDetached(QCoreApplication::instance(), closeRelayClient(std::move(client)));
    // Called last, when the session is already empty, so the handler may call open() again. A null
    // cause means the stream ended without an error.
    m_handlers.onEnded(cause);
}

Result<QString> PhoneRelaySession::requestScreenshot(const QString& requestId)
{
    if (!m_client)
        return Error{makeFailure<GeneralException>(u"PC relay is not connected"_qs)};
    return m_client->requestScreenshotV2(requestId);
}

QCoro::Task<void> PhoneRelaySession::close()
{
    // Cancelled before the client closes, so a deliberate close is not reported through onEnded.
    m_events.cancel();
    m_pairing.reset();
    // The client moves into the coroutine before the only wait, and no member is used after it.
    // The destructor relies on this.
    std::shared_ptr<PcRelayClient> client = std::exchange(m_client, nullptr);
    if (client)
        co_await closeRelayClient(std::move(client));
}

} // namespace vantoro
