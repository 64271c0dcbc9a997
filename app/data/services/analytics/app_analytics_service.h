#pragma once

#include "data/services/analytics/analytics_properties.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace vantoro {

// Reports usage events. Every operation yields whether the collector accepted the event;
// callers need not wait for it, and a failure is never more than `false`.
class AppAnalyticsService {
public:
    virtual ~AppAnalyticsService() = default;
    AppAnalyticsService(const AppAnalyticsService&) = delete;
    AppAnalyticsService& operator=(const AppAnalyticsService&) = delete;
    AppAnalyticsService(AppAnalyticsService&&) = delete;
    AppAnalyticsService& operator=(AppAnalyticsService&&) = delete;

    [[nodiscard]] virtual QCoro::Task<bool> track(QString eventName, AnalyticsProperties properties) = 0;

    [[nodiscard]] QCoro::Task<bool> trackScreenViewed(const std::optional<QString>& previousScreen,
                                                      const QString& screen);
    [[nodiscard]] QCoro::Task<bool> trackAuthAction(const QString& action,
                                                    const std::optional<QString>& result = std::nullopt);
    // The caller's properties come last and replace equally named ones.
    [[nodiscard]] QCoro::Task<bool> trackInterviewAction(const QString& action, const QString& interviewMode,
                                                         const AnalyticsProperties& properties = {},
                                                         const std::optional<QString>& result = std::nullopt);

protected:
    AppAnalyticsService() = default;
};

} // namespace vantoro
