/*
 * Drives the batch monitor by hand over the fixture's scripted repository and virtual clock. Lists
 * are answered in advance with script() or later with answer(), and time moves through
 * clock.advance(). The cases check when a poll timer exists, how a failed list stretches the wait,
 * and that dispose() silences an answer still under way.
 */
#include "application/knowledge_base/knowledge_import_engine_fixture.h"
#include "support/pending.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using Status = KnowledgeImportBatchStatus;
using test::KnowledgeImportEngineFixture;

TEST(KnowledgeImportBatchMonitorTest, AnAddedBatchPollsOnlyWhileMonitoredAndActive)
{
    struct Case {
        const char* name;
        bool monitoring;
        Status added;
        std::optional<std::chrono::milliseconds> delay;
    };
    const Case cases[] = {
        {"monitored and queued", true, Status::queued, 3s},
        {"monitored and running", true, Status::running, 3s},
        {"monitored but final", true, Status::succeeded, std::nullopt},
        {"not monitored", false, Status::queued, std::nullopt},
    };
    for (const Case& c : cases) {
        KnowledgeImportEngineFixture f;
        if (c.monitoring) {
            // Scripted first, because startMonitoring() asks for a list at once; the empty answer
            // leaves the added batch as the only one.
            f.repository.lists.script(Ok{QList<KnowledgeImportBatch>{}});
            f.startMonitoring();
        }
        f.monitor.add(KnowledgeImportEngineFixture::batch(4, c.added));
        EXPECT_EQ(f.monitor.pollDelay(), c.delay) << c.name;
        // The delay and the armed timer must agree: 3s goes with one pending timer, no delay with
        // none.
        EXPECT_EQ(f.clock.pendingTimers(), c.delay ? 1 : 0) << c.name;
        ASSERT_EQ(f.monitor.batches().size(), 1) << c.name;
    }
}

TEST(KnowledgeImportBatchMonitorTest, APollAfterFailedListsWaitsLongerAndAnAddKeepsThatPace)
{
    KnowledgeImportEngineFixture f;
    f.repository.lists.script(Ok{QList{KnowledgeImportEngineFixture::batch(1, Status::running)}});
    f.startMonitoring();
    f.repository.lists.script(KnowledgeImportEngineFixture::failure("offline"));
    // One full poll interval, so the timer fires and the poll takes the scripted failure.
    f.clock.advance(3s);
    EXPECT_EQ(f.monitor.consecutiveFailures(), 1);
    EXPECT_EQ(f.shownError, std::optional(u"Exception: offline"_qs));

    f.monitor.add(KnowledgeImportEngineFixture::batch(2, Status::queued));
    // One failure doubles the 3s wait to 6s, and adding an active batch must not reset it.
    EXPECT_EQ(f.monitor.pollDelay(), std::optional(6s));
    ASSERT_EQ(f.monitor.batches().size(), 2);
    EXPECT_EQ(f.monitor.batches()[0].id, 2) << "a new batch comes first";
}

TEST(KnowledgeImportBatchMonitorTest, NothingIsToldOrPolledAfterDispose)
{
    KnowledgeImportEngineFixture f;
    f.startMonitoring();
    f.monitor.dispose();
    // Counted after dispose(), so the comparison covers just what the late list answer and stop()
    // might add.
    const int told = f.changes;
    f.repository.lists.answer(Ok{QList{KnowledgeImportEngineFixture::batch(1, Status::running)}});
    f.monitor.stop();
    EXPECT_EQ(f.changes, told);
    EXPECT_FALSE(f.monitor.isRefreshing());
    EXPECT_EQ(f.clock.pendingTimers(), 0);
    test::Pending<Result<void>> refresh(f.monitor.refresh());
    EXPECT_TRUE(refresh.done());
    // Still the one list from startMonitoring(): a refresh after dispose() ends without asking.
    EXPECT_EQ(f.repository.lists.count(), 1);
}

} // namespace
} // namespace vantoro
