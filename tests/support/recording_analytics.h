#pragma once

#include "data/services/analytics/analytics_properties.h"
#include "data/services/analytics/app_analytics_service.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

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

    // The "action" of every event, in order.
    [[nodiscard]] QStringList actions() const
    {
        QStringList sent;
        for (const auto& [event, properties] : events)
            sent.append(properties.value(u"action"_qs).toString());
        return sent;
    }

    // The properties of the last event with that action; a test failure when there is none.
    [[nodiscard]] AnalyticsProperties lastEvent(const QString& action) const
    {
        for (auto it = events.crbegin(); it != events.crend(); ++it) {
            if (it->second.value(u"action"_qs).toString() == action)
                return it->second;
        }
        ADD_FAILURE() << "no " << action.toStdString();
        return {};
    }

    QList<std::pair<QString, AnalyticsProperties>> events;
};

} // namespace vantoro::test
