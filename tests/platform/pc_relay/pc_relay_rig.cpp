#include "pc_relay_rig.h"

#include "support/run_task.h"

namespace vantoro::test {

PcRelayRig::PcRelayRig()
    : server({.clock = &clock,
              .identity = [this] { return store.identity(); },
              .interfaces = {},
              .hostRules = {.loopbackAllowed = true},
              .codec = PcRelayCodec(),
              .preferredPort = 0})
{
    m_connected = server.clientConnectedChanges().listen(
        {.onData = [this](bool connected) { connectedChanges.append(connected); }});
    m_commands = server.commands().listen({.onData = [this](const PcRelayCommand& command) { commands.append(command); }});
}

PcRelayRig::~PcRelayRig()
{
    runTask(server.dispose());
}

PcRelayServerEndpoint PcRelayRig::start(PcRelayWirePurpose purpose)
{
    const auto started = runTask(server.start(purpose));
    if (started.error())
        throw std::runtime_error(started.failure()->toString().toStdString());
    return started.value();
}

Result<std::shared_ptr<WebSocketPcRelayClient>> PcRelayRig::pair(const QString& address, PcRelayWirePurpose purpose)
{
    return runTask(WebSocketPcRelayClient::connectPairingAddress(address, purpose, clock, {.loopbackAllowed = true}));
}

QString PcRelayRig::addressVia(const PcRelayServerEndpoint& endpoint, int port, std::optional<QString> pin)
{
    PcRelayPairingInfo info = endpoint.pairingInfo();
    info.port = port;
    if (pin)
        info.certificatePin = *pin;
    return info.pairingAddress();
}

} // namespace vantoro::test
