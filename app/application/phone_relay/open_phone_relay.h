#pragma once

#include "platform/pc_relay/pc_relay_client.h"
#include "platform/pc_relay/pc_relay_pairing_info.h"
#include "utils/result.h"
#include "utils/web_socket_channel.h"

#include <QCoroTask>

#include <functional>
#include <memory>

namespace vantoro {

// Opens a socket to the relay at `info` that trusts only the pinned certificate, failing once
// the connect's bound on the clock has passed.
using PcRelaySocketOpener
    = std::function<QCoro::Task<Result<std::unique_ptr<WebSocketChannel>>>(PcRelayPairingInfo info)>;

// The phone's one way into a desktop relay, for the relayed interview and the written test
// alike: the socket, then the client over it. A failure of either step is passed on as it is,
// so `relayRefusal` tells the desktop's refusal from the network's failure on both paths.
template<typename Client>
[[nodiscard]] QCoro::Task<Result<std::shared_ptr<Client>>>
openPhoneRelay(PcRelaySocketOpener openSocket, PcRelayClientAttacher<Client> attach, PcRelayPairingInfo info)
{
    Result<std::unique_ptr<WebSocketChannel>> channel = co_await openSocket(info);
    if (channel.error())
        co_return *channel.error();
    co_return co_await attach(std::move(channel).takeValue(), std::move(info));
}

} // namespace vantoro
