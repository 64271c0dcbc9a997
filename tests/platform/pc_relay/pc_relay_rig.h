#pragma once

#include "platform/pc_relay/pc_relay_certificate_store.h"
#include "platform/pc_relay/pc_relay_server.h"
#include "platform/pc_relay/web_socket_pc_relay_client.h"
#include "support/virtual_clock.h"

#include <QTemporaryDir>

#include <memory>

namespace vantoro::test {

// A relay server on 127.0.0.1 with its own certificate folder, and the phone's real client.
class PcRelayRig {
public:
    PcRelayRig();
    ~PcRelayRig();
    PcRelayRig(const PcRelayRig&) = delete;
    PcRelayRig& operator=(const PcRelayRig&) = delete;

    [[nodiscard]] PcRelayServerEndpoint start(PcRelayWirePurpose purpose);
    [[nodiscard]] Result<std::shared_ptr<WebSocketPcRelayClient>> pair(const QString& address,
                                                                       PcRelayWirePurpose purpose);
    // The endpoint's pairing address with another port (a proxy's) or pin.
    [[nodiscard]] static QString addressVia(const PcRelayServerEndpoint& endpoint, int port,
                                            std::optional<QString> pin = std::nullopt);

    VirtualClock clock;
    QTemporaryDir folder;
    PcRelayCertificateStore store{folder.filePath(u"relay"_qs)};
    PcRelayServer server;
    QList<bool> connectedChanges;
    QList<PcRelayCommand> commands;

private:
    StreamSubscription m_connected;
    StreamSubscription m_commands;
};

} // namespace vantoro::test
