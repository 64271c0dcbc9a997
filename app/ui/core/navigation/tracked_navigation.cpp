/*
 * Enters the new screen in the analytics context, starts the report, then hands the page to the
 * navigator and returns its task.
 */
#include "ui/core/navigation/tracked_navigation.h"

#include "data/services/analytics/analytics_context_provider.h"
#include "data/services/analytics/app_analytics_service.h"
#include "utils/detached.h"

namespace vantoro {

QCoro::Task<QVariant> pushTrackedScreen(PageNavigator& navigator, AnalyticsContextProvider& context,
                                        AppAnalyticsService& analytics, PageRoute route, const QString& screenName)
{
    const std::optional<QString> previous = context.enterScreen(screenName);
    // When the screen entered before has the same name, nothing is reported, but the page is still
    // pushed.
    if (previous != screenName)
        runDetached(&context, analytics.trackScreenViewed(previous, screenName));
    return navigator.push(std::move(route));
}

} // namespace vantoro
