/*
 * Checks that device information is loaded once, kept, and waited for at most 500 ms. A gated
 * loader stands in for the platform: a test asks the provider, sees the task pending, completes
 * the gate and then reads the answer. The best-effort tests add a virtual clock, so the deadline
 * passes when the test advances it and not with real time.
 */
#include "data/services/analytics/best_effort_app_device_info.h"
#include "data/services/analytics/default_app_device_info_provider.h"
#include "support/run_task.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;

const AppDeviceInfo kPhone(QMap<QString, QString>{{u"device_model"_qs, u"Pixel 8"_qs}});

// A device-information load that ends when the test says, counting how often it starts.
struct GatedLoad {
    int started = 0;
    Completer<Result<AppDeviceInfo>> gate;

    DefaultAppDeviceInfoProvider::Loader loader()
    {
        // Captures this object, so the load must outlive the provider. The count rises when the
        // loader is called, before anything is awaited.
        return [this] {
            ++started;
            return wait(gate);
        };
    }

private:
    // The gate comes by value so the coroutine frame owns a copy; completing the member still
    // wakes it.
    static QCoro::Task<Result<AppDeviceInfo>> wait(Completer<Result<AppDeviceInfo>> gate)
    {
        co_return co_await gate.future();
    }
};

TEST(DefaultAppDeviceInfoProviderTest, ConcurrentFirstCallsShareOneLoadThenTheCacheAnswers)
{
    GatedLoad load;
    DefaultAppDeviceInfoProvider provider(load.loader());

    auto first = provider.getDeviceInfo();
    auto second = provider.getDeviceInfo();
    EXPECT_FALSE(first.isReady());
    EXPECT_EQ(load.started, 1);

    load.gate.complete(Ok{kPhone});

    EXPECT_EQ(test::runTask(std::move(first)), kPhone);
    EXPECT_EQ(test::runTask(std::move(second)), kPhone);
    auto later = provider.getDeviceInfo();
    EXPECT_TRUE(later.isReady());
    EXPECT_EQ(test::runTask(std::move(later)), kPhone);
    EXPECT_EQ(load.started, 1);
}

TEST(DefaultAppDeviceInfoProviderTest, FailedLoadCountsAsTheEmptyRecordForGood)
{
    GatedLoad load;
    DefaultAppDeviceInfoProvider provider(load.loader());
    auto waiting = provider.getDeviceInfo();

    load.gate.complete(Error{makeFailure<StorageException>(u"no device facts"_qs)});

    EXPECT_EQ(test::runTask(std::move(waiting)), AppDeviceInfo::empty());
    // The failure isn't retried: the second request gets the empty record while the count stays at
    // 1.
    EXPECT_EQ(test::runTask(provider.getDeviceInfo()), AppDeviceInfo::empty());
    EXPECT_EQ(load.started, 1);
}

TEST(DefaultAppDeviceInfoProviderTest, DesktopReportsNoDeviceProperties)
{
    DefaultAppDeviceInfoProvider provider;
    test::VirtualClock clock;

    // The test doesn't advance the clock, so the empty answer comes from the provider and not from
    // the deadline.
    const AppDeviceInfo info = test::runTask(bestEffortAppDeviceInfo(provider, clock));

    EXPECT_TRUE(info.toAnalyticsProperties().isEmpty());
}

TEST(BestEffortAppDeviceInfoTest, GivesUpAfter500MsWhileTheLoadGoesOnToFillTheCache)
{
    GatedLoad load;
    DefaultAppDeviceInfoProvider provider(load.loader());
    test::VirtualClock clock;

    auto bestEffort = bestEffortAppDeviceInfo(provider, clock);
    clock.advance(499ms);
    EXPECT_FALSE(bestEffort.isReady());
    clock.advance(1ms);
    ASSERT_TRUE(bestEffort.isReady());
    EXPECT_EQ(test::runTask(std::move(bestEffort)), AppDeviceInfo::empty());

    // The caller has already been given the empty record, yet the first load still fills the
    // cache, so this second request is answered without another start.
    load.gate.complete(Ok{kPhone});
    EXPECT_EQ(test::runTask(bestEffortAppDeviceInfo(provider, clock)), kPhone);
    EXPECT_EQ(load.started, 1);
}

TEST(BestEffortAppDeviceInfoTest, PassesATimelyAnswerThroughAndStopsItsDeadline)
{
    GatedLoad load;
    DefaultAppDeviceInfoProvider provider(load.loader());
    test::VirtualClock clock;

    auto bestEffort = bestEffortAppDeviceInfo(provider, clock);
    clock.advance(499ms);
    load.gate.complete(Ok{kPhone});

    ASSERT_TRUE(bestEffort.isReady());
    // An answer at 499 ms must also cancel the timer due at 500 ms.
    EXPECT_EQ(clock.pendingTimers(), 0);
    EXPECT_EQ(test::runTask(std::move(bestEffort)), kPhone);
}

} // namespace
} // namespace vantoro
