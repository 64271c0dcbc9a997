#pragma once

#include "data/services/analytics/analytics_properties.h"
#include "data/services/analytics/app_analytics_service.h"

#include <QList>
#include <QString>

#include <ostream>
#include <utility>

namespace vantoro {

// Lets GoogleTest show an event's properties in failure messages.
inline void PrintTo(const AnalyticsProperties& properties, std::ostream* out)
{
    *out << '{';
    for (const auto& [key, value] : properties.entries())
        *out << ' ' << key.toStdString() << ": " << value.toString().toStdString() << ';';
    *out << " }";
}

} // namespace vantoro

namespace vantoro::test {

// Keeps every event instead of sending it, and says the collector took it.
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
