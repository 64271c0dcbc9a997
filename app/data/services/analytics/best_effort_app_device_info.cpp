/*
 * Races the provider's load against a time limit. `forward` completes the same `Completer` that
 * the caller awaits, and the empty record stands in when time runs out.
 */
#include "data/services/analytics/best_effort_app_device_info.h"

#include "utils/deadline.h"

namespace vantoro {

namespace {

QCoro::Task<void> forward(QCoro::Task<AppDeviceInfo> loading, Completer<AppDeviceInfo> outcome)
{
    outcome.complete(co_await std::move(loading));
}

} // namespace

QCoro::Task<AppDeviceInfo> bestEffortAppDeviceInfo(AppDeviceInfoProvider& provider, Clock& clock)
{
    Completer<AppDeviceInfo> outcome;
    forward(provider.getDeviceInfo(), outcome);
    return awaitWithDeadline(std::move(outcome), clock, kDeviceInfoLimit, AppDeviceInfo::empty());
}

} // namespace vantoro
