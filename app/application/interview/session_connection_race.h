#pragma once

#include "application/interview/owned_cleanups.h"
#include "application/interview/start_cancel_signal.h"
#include "utils/clock.h"
#include "utils/result.h"
#include "utils/web_socket_channel.h"

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <memory>

namespace vantoro {

using SessionChannelResult = Result<std::unique_ptr<WebSocketChannel>>;

// The outcome of `connection`, unless `cancel` is raised or `limit` passes first; then an
// `Error` holding a `TimeoutException` ("<label> connection cancelled" or "... timed out").
// The connection goes on after losing, and a socket it opens late is closed in `cleanups`.
[[nodiscard]] QCoro::Task<SessionChannelResult>
awaitStartConnection(QCoro::Task<SessionChannelResult> connection, std::shared_ptr<StartCancelSignal> cancel,
                     QString label, Clock& clock, OwnedCleanups cleanups, std::chrono::milliseconds limit);

} // namespace vantoro
