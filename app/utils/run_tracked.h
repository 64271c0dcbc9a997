#pragma once

#include "utils/completer.h"

#include <QCoroTask>

#include <memory>

namespace vantoro {

// Lets `task` run on its own and hands back where its value arrives. `keepAlive` (the object
// the task runs on) lives until then, even when nobody waits any more.
template<typename T>
Completer<T> runTracked(QCoro::Task<T> task, std::shared_ptr<void> keepAlive = {})
{
    Completer<T> outcome;
    static_cast<void>([](QCoro::Task<T> running, Completer<T> done, std::shared_ptr<void> held) -> QCoro::Task<void> {
        done.complete(co_await std::move(running));
        held.reset();
    }(std::move(task), outcome, std::move(keepAlive)));
    return outcome;
}

} // namespace vantoro
