#pragma once

#include "data/services/analytics/app_analytics_service.h"

#include <QList>

#include <utility>

namespace vantoro::test {

// Keeps every event it is asked to send, and accepts them all.
class RecordingAnalytics final : public AppAnalyticsService {
public:
    QCoro::Task<bool> track(QString eventName, AnalyticsProperties properties) override
    {
        events.append({eventName, properties});
        co_return true;
    }

    QList<std::pair<QString, AnalyticsProperties>> events;
};

} // namespace vantoro::test
