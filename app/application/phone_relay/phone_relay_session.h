#pragma once

#include "platform/pc_relay/pc_relay_event.h"
#include "platform/pc_relay/pc_relay_host_rules.h"
#include "platform/pc_relay/pc_relay_pairing_info.h"
#include "utils/result.h"
#include "utils/stream.h"

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace vantoro {

class Clock;
class WebSocketPcRelayClient;

// The phone's one connection to the desktop relay: opens it for a pairing, hands the
// desktop's frames and the connection's end to its owner, and closes it. A close that is
// under way carries on after the session is gone.
class PhoneRelaySession final : public QObject {
    Q_OBJECT

public:
    struct Handlers {
        std::function<void(const PcRelayEvent& event)> onEvent;
        // The desktop or the network ended the connection; `cause` is null for a plain end.
        std::function<void(const Failure& cause)> onEnded;
    };

    // `clock` bounds the connect and must outlive the session.
    PhoneRelaySession(Clock& clock, PcRelayHostRules hostRules, Handlers handlers, QObject* parent = nullptr);
    ~PhoneRelaySession() override;

    [[nodiscard]] bool isConnected() const { return m_client != nullptr; }
    // True from the moment `open` is called until it returns.
    [[nodiscard]] bool isConnecting() const { return m_connecting; }
    // The pairing the open connection was made with.
    [[nodiscard]] const std::optional<PcRelayPairingInfo>& pairing() const { return m_pairing; }

    // Connects and authenticates for `pairing`; fails, changing nothing, while connected or
    // connecting. A connection that opens after the session is gone is closed again at once.
    [[nodiscard]] QCoro::Task<Result<void>> open(PcRelayPairingInfo pairing);
    // Asks the desktop for a screenshot; the answer arrives through `onEvent`.
    [[nodiscard]] Result<QString> requestScreenshot(const QString& requestId);
    // Forgets the open connection at once; the task ends when its socket is closed. An `open`
    // under way goes on.
    [[nodiscard]] QCoro::Task<void> close();

private:
    void listenTo(const std::shared_ptr<WebSocketPcRelayClient>& client);
    void onTerminated(const Failure& cause);

    Clock& m_clock;
    PcRelayHostRules m_hostRules;
    Handlers m_handlers;
    std::shared_ptr<WebSocketPcRelayClient> m_client;
    std::optional<PcRelayPairingInfo> m_pairing;
    StreamSubscription m_events;
    bool m_connecting = false;
};

} // namespace vantoro
