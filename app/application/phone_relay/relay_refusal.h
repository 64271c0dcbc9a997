#pragma once

#include "platform/pc_relay/pc_relay_client_exception.h"
#include "utils/result.h"

namespace vantoro {

// The desktop's refusal (a spent code, another phone, an answer the phone cannot use) inside a
// failure to open or use its relay; null when the network or the phone itself failed.
[[nodiscard]] inline const PcRelayClientException* relayRefusal(const Failure& failure)
{
    return dynamic_cast<const PcRelayClientException*>(failure.get());
}

} // namespace vantoro
