/*
 * Derives the collector's settings from the build's and forms page addresses. The path, query and
 * fragment of the configured URL are replaced or cleared.
 */
#include "data/services/analytics/umami_analytics_config.h"

#include "config/build_settings.h"

namespace vantoro {

UmamiAnalyticsConfig UmamiAnalyticsConfig::fromSettings(const BuildSettings& settings)
{
    QUrl endpoint = settings.analyticsCollectorUrl;
    endpoint.setPath(u"/api/share"_qs);
    endpoint.setQuery(QString());
    endpoint.setFragment(QString());
    return {
        .enabled = true,
        .endpoint = endpoint,
        .website = settings.analyticsWebsiteId,
        .hostname = settings.analyticsHostname,
        .pathPrefix = u"/app"_qs,
    };
}

QString UmamiAnalyticsConfig::eventUrl(const QString& screen) const
{
    QString prefix = pathPrefix;
    // Both "/app" and "/app/" give "/app/home"; only one trailing slash is removed.
    if (prefix.endsWith(u'/'))
        prefix.chop(1);
    return prefix + u'/' + screen;
}

} // namespace vantoro
