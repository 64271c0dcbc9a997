#pragma once

#include "platform/channels/method_channel.h"
#include "support/run_task.h"
#include "utils/completer.h"
#include "utils/result.h"

#include <QCoroTask>

#include <functional>
#include <optional>
#include <utility>

namespace vantoro::test {

// Runs the event loop until `completer` holds a value.
template<typename T>
T waitFor(Completer<T> completer)
{
    auto wait = [](Completer<T> pending) -> QCoro::Task<T> { co_return co_await pending.future(); };
    return runTask(wait(std::move(completer)));
}

// A task that already holds its value, for handlers that answer on the spot.
template<typename T>
QCoro::Task<T> ready(T value)
{
    co_return value;
}

// A method call handler that answers on the spot.
inline MethodChannel::Handler answerWith(std::function<MethodResult(const MethodCall&)> answer)
{
    return [answer = std::move(answer)](MethodCall call) { return ready<MethodResult>(answer(call)); };
}

} // namespace vantoro::test
