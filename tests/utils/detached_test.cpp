/*
 * Checks that runDetached passes a task's value to its callback while the context object lives and
 * drops it once that object is destroyed.
 */
#include "utils/completer.h"
#include "utils/detached.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

QCoro::Task<int> later(Completer<int> completer)
{
    co_return co_await completer.future();
}

TEST(DetachedTest, ContinuationRunsOnlyWhileTheContextLives)
{
    Completer<int> first;
    Completer<int> second;
    std::vector<int> delivered;
    auto alive = std::make_unique<QObject>();
    auto gone = std::make_unique<QObject>();

    runDetached(alive.get(), later(first), [&](int value) { delivered.push_back(value); });
    runDetached(gone.get(), later(second), [&](int value) { delivered.push_back(value); });
    // Destroyed before the second value arrives, so 2 must never reach `delivered`.
    gone.reset();

    first.complete(1);
    second.complete(2);
    EXPECT_EQ(delivered, std::vector<int>{1});
}

} // namespace
} // namespace vantoro
