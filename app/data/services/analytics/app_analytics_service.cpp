/*
 * Builds the property lists for screen, sign-in and interview events and hands them to the virtual
 * `track`, which does the sending. These are plain functions that return the task of `track`, not
 * coroutines, so their reference parameters are read only before they return.
 */
#include "data/services/analytics/app_analytics_service.h"

namespace vantoro {

namespace {

void setIfPresent(AnalyticsProperties& properties, const QString& key, const std::optional<QString>& value)
{
    // An absent value leaves the key out instead of setting it to an empty one.
    if (value)
        properties.set(key, *value);
}

} // namespace

QCoro::Task<bool> AppAnalyticsService::trackScreenViewed(const std::optional<QString>& previousScreen,
                                                         const QString& screen)
{
    AnalyticsProperties properties{{u"screen"_qs, screen}};
    setIfPresent(properties, u"previous_screen"_qs, previousScreen);
    return track(u"screen_viewed"_qs, std::move(properties));
}

QCoro::Task<bool> AppAnalyticsService::trackAuthAction(const QString& action, const std::optional<QString>& result)
{
    AnalyticsProperties properties{
        {u"screen"_qs, u"sign_in"_qs},
        {u"screen_ui_component"_qs, u"sign_in_form"_qs},
        {u"auth_method"_qs, u"sms"_qs},
        {u"action"_qs, action},
    };
    setIfPresent(properties, u"result"_qs, result);
    return track(u"auth_action"_qs, std::move(properties));
}

QCoro::Task<bool> AppAnalyticsService::trackInterviewAction(const QString& action, const QString& interviewMode,
                                                            const AnalyticsProperties& properties,
                                                            const std::optional<QString>& result)
{
    AnalyticsProperties merged{{u"action"_qs, action}, {u"interview_mode"_qs, interviewMode}};
    setIfPresent(merged, u"result"_qs, result);
    // Has to follow the other sets, because `set` lets the last value win. A caller's "result"
    // thus overrides the argument.
    merged.setAll(properties);
    return track(u"interview_action"_qs, std::move(merged));
}

} // namespace vantoro
