#pragma once

#include "utils/stream.h"

#include <QCoroTask>

#include <functional>

namespace vantoro {

// A stream of events together with the action that stops its connection.
template<typename T>
struct StreamResponse {
    Stream<T> stream;
    std::function<QCoro::Task<void>()> cancel;

    // The same connection, its events converted; cancelling still stops the source.
    template<typename F, typename R = std::invoke_result_t<F, const T&>>
    [[nodiscard]] StreamResponse<R> map(F convert) const
    {
        return StreamResponse<R>{stream.map(std::move(convert)), cancel};
    }
};

} // namespace vantoro
