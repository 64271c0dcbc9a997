/*
 * Awaits a relay client's close in a coroutine that co-owns the client.
 */
#include "application/phone_relay/close_relay_client.h"

#include "platform/pc_relay/pc_relay_client.h"

namespace vantoro {

QCoro::Task<void> closeRelayClient(std::shared_ptr<PcRelayClient> relay)
{
    co_await relay->close();
}

} // namespace vantoro
