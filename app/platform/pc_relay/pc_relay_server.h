#pragma once

#include "platform/pc_relay/pc_relay_codec.h"
#include "platform/pc_relay/pc_relay_command.h"
#include "platform/pc_relay/pc_relay_host_rules.h"
#include "platform/pc_relay/pc_relay_identity.h"
#include "platform/pc_relay/pc_relay_network_interface.h"
#include "platform/pc_relay/pc_relay_server_endpoint.h"
#include "utils/clock.h"
#include "utils/json.h"
#include "utils/result.h"
#include "utils/stream_broadcast.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QWebSocket;

namespace vantoro {

class PcRelayFrontDoor;

struct PcRelayServerSetup {
    Clock* clock = nullptr;
    // The TLS certificate and key, asked for at each start.
    std::function<Result<PcRelayIdentity>()> identity{};
    std::function<QList<PcRelayNetworkInterface>()> interfaces = systemPcRelayNetworkInterfaces;
    // With loopback allowed the server listens on 127.0.0.1 only.
    PcRelayHostRules hostRules = PcRelayHostRules::fromEnvironment();
    PcRelayCodec codec = PcRelayCodec();
    quint16 preferredPort = 1212;
};

// The desktop end of the relay: a TLS web socket server on the local network serving one
// paired phone at a time. Every phone proves the pairing token in a hello before it receives
// or asks anything; a token pairs one phone only. Only written-test phones may ask for
// screenshots. A paired phone that stops answering pings is let go.
class PcRelayServer final : public QObject {
    Q_OBJECT

public:
    explicit PcRelayServer(PcRelayServerSetup setup, QObject* parent = nullptr);
    ~PcRelayServer() override;

    // The running endpoint unchanged when already started.
    [[nodiscard]] QCoro::Task<Result<PcRelayServerEndpoint>> start(PcRelayWirePurpose purpose);
    [[nodiscard]] QCoro::Task<void> stop();
    // Stops, then ends both streams.
    [[nodiscard]] QCoro::Task<void> dispose();

    [[nodiscard]] Stream<PcRelayCommand> commands() const { return m_commands.stream(); }
    // True when a phone has paired, false when it goes and at every stop.
    [[nodiscard]] Stream<bool> clientConnectedChanges() const { return m_connectedChanges.stream(); }
    [[nodiscard]] std::optional<PcRelayServerEndpoint> endpoint() const { return m_endpoint; }
    [[nodiscard]] bool isListening() const { return m_door != nullptr; }

    // Each returns whether the frame went to the paired phone; nothing is queued.
    bool sendSystemAudio(const QByteArray& bytes);
    bool sendMicrophoneAudio(const QByteArray& bytes);
    bool sendScreenshot(const QString& imageBase64, const std::optional<QString>& requestId, const QString& type);
    bool sendError(const QString& code, const QString& message, const std::optional<QString>& requestId);
    bool sendAck(const QString& action, const QString& requestId);

private:
    struct Pending {
        QPointer<QWebSocket> socket;
        std::unique_ptr<TimerHandle> helloTimer;
    };

    void stopNow();
    void admit(QWebSocket* socket);
    void onText(QWebSocket* socket, const QString& message);
    void onBinary(QWebSocket* socket);
    void onGone(QWebSocket* socket);
    void hello(QWebSocket* socket, const Json& object);
    // Refuses a hello, and makes its peer wait before it tries again.
    void refuseHello(QWebSocket* socket, const QString& code, const QString& message);
    void pair(QWebSocket* socket);
    void checkClientAnswers();
    void command(const Json& object);
    void reject(QWebSocket* socket, const QString& code, const QString& message,
                const QString& reason = {});
    void forget(QWebSocket* socket);
    [[nodiscard]] bool isPending(const QWebSocket* socket) const;
    bool sendToClient(const QString& frame);
    void emitConnected(bool connected);

    PcRelayServerSetup m_setup;
    StreamBroadcast<PcRelayCommand> m_commands;
    StreamBroadcast<bool> m_connectedChanges;
    std::unique_ptr<PcRelayFrontDoor> m_door;
    std::optional<PcRelayServerEndpoint> m_endpoint;
    // A phone has paired with the endpoint's token.
    bool m_tokenSpent = false;
    std::deque<Pending> m_pending;
    QPointer<QWebSocket> m_client;
    std::unique_ptr<TimerHandle> m_pingTimer;
    qint64 m_clientHeardMs = 0;
    std::optional<QString> m_pendingRequestId;
};

} // namespace vantoro
