#pragma once

#include "utils/page_navigator.h"

#include <QCoroTask>
#include <QString>
#include <QVariant>

namespace vantoro {

class AnalyticsContextProvider;
class AppAnalyticsService;

// Pushes a secondary page and reports the screen change to analytics (not awaited).
// Completes with what the page is closed with; closing it reports nothing.
[[nodiscard]] QCoro::Task<QVariant> pushTrackedScreen(PageNavigator& navigator, AnalyticsContextProvider& context,
                                                      AppAnalyticsService& analytics, PageRoute route,
                                                      const QString& screenName);

} // namespace vantoro
