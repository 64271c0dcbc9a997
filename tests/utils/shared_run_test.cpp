/*
 * Checks that SharedRun lets calls made during a run wait for that run, that forgetting it lets a
 * new one start, and that runs outlive their owner. GatedRuns supplies operations that stay
 * suspended until the test ends them by number, and the size of its gate list tells how many were
 * started.
 */
#include "support/pending.h"
#include "utils/shared_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vantoro {
namespace {

using test::finished;
using test::Pending;

// Operations that each wait for their own gate, so a test decides when every run ends.
struct GatedRuns {
    std::function<QCoro::Task<void>()> operation()
    {
        return [this]() -> QCoro::Task<void> {
            // A copy, because a later run grows the vector and may move its elements while this
            // one is suspended. Completing the element in the vector still wakes the copy's
            // waiter.
            const Completer<bool> gate = gates.emplace_back();
            co_await gate.future();
        };
    }
    // Runs are numbered from 0 in the order they started; at() throws for one that never did.
    void end(std::size_t run) { gates.at(run).complete(true); }

    std::vector<Completer<bool>> gates;
};

TEST(SharedRunTest, CallsWhileOneRunsWaitForItInsteadOfStartingAnother)
{
    GatedRuns runs;
    SharedRun shared;
    Pending first(finished(shared.run(runs.operation())));
    Pending second(finished(shared.run(runs.operation())));
    EXPECT_EQ(runs.gates.size(), 1U);
    EXPECT_FALSE(second.done()) << "the second call waits for the first run";

    runs.end(0);
    EXPECT_TRUE(first.done() && second.done());

    Pending later(finished(shared.run(runs.operation())));
    EXPECT_EQ(runs.gates.size(), 2U) << "a call after the run ended starts a new one";
    runs.end(1);
    EXPECT_TRUE(later.done());
}

// Run 0 is forgotten but still going when run 1 starts. Its end must not clear the sharing of run
// 1, so the third call joins run 1 and no third gate appears.
TEST(SharedRunTest, AForgottenRunLeavesTheNextOneShared)
{
    GatedRuns runs;
    SharedRun shared;
    Pending old(finished(shared.run(runs.operation())));
    shared.forget();
    Pending fresh(finished(shared.run(runs.operation())));
    ASSERT_EQ(runs.gates.size(), 2U);

    runs.end(0);
    EXPECT_TRUE(old.done());
    EXPECT_FALSE(fresh.done());
    Pending joining(finished(shared.run(runs.operation())));
    EXPECT_EQ(runs.gates.size(), 2U) << "the old run's end did not end the sharing of the fresh one";

    runs.end(1);
    EXPECT_TRUE(fresh.done() && joining.done());
}

// Both the call that started the run and the one waiting on it must finish after the SharedRun is
// destroyed, so neither may need it once suspended.
TEST(SharedRunTest, ARunOutlivesItsOwner)
{
    GatedRuns runs;
    auto shared = std::make_unique<SharedRun>();
    Pending running(finished(shared->run(runs.operation())));
    Pending waiting(finished(shared->run(runs.operation())));
    shared.reset();

    runs.end(0);
    EXPECT_TRUE(running.done() && waiting.done());
}

} // namespace
} // namespace vantoro
