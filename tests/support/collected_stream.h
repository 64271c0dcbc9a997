/*
 * Subscribes to a stream on construction and keeps its values, errors and end for a test to
 * inspect.
 */
#pragma once

#include "utils/stream.h"

#include <QTest>

#include <vector>

namespace vantoro::test {

// Everything a stream delivered until it ended.
template<typename T>
struct Collected {
    std::vector<T> values;
    std::vector<Failure> errors;
    bool done = false;
    // Declared last so that the lists and `done` already exist if the stream delivers while
    // `listen` runs.
    StreamSubscription subscription;

    explicit Collected(const Stream<T>& stream)
        : subscription(stream.listen({
            .onData = [this](const T& value) { values.push_back(value); },
            .onError = [this](const Failure& failure) { errors.push_back(failure); },
            .onDone = [this] { done = true; },
        }))
    {
    }

    // False when the stream has not ended within five seconds.
    [[nodiscard]] bool waitUntilDone()
    {
        return QTest::qWaitFor([this] { return done; }, 5000);
    }
};

} // namespace vantoro::test
