#pragma once

#include <QCoroTask>

#include <memory>

namespace vantoro {

class PcRelayClient;

// Holds the client until its socket is closed, so the close can outlive whoever started it.
[[nodiscard]] QCoro::Task<void> closeRelayClient(std::shared_ptr<PcRelayClient> relay);

} // namespace vantoro
