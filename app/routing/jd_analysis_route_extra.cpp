/*
 * Translates between the job-description analysis route's address and extra and the typed
 * arguments its page uses. Reading is lenient: an input that is not understood falls back to a
 * default, and a mode in the address wins over the one in the extra.
 */
#include "routing/jd_analysis_route_extra.h"

#include "ui/core/navigation/route_extra_values.h"

#include <QUrl>
#include <QUrlQuery>

namespace vantoro {

using namespace route_extra;

JdAnalysisRouteExtra jdAnalysisRouteExtraFromExtra(const QVariant& extra)
{
    if (const auto typed = as<JdAnalysisRouteExtra>(extra))
        return *typed;
    const auto map = as<QVariantMap>(extra);
    if (!map)
        return {};
    // Comparing with true makes a missing or non-boolean flag count as not picking, without a
    // separate check.
    return JdAnalysisRouteExtra{
        .pickForCurrentInterviewSettings = as<bool>(map->value(u"pickForCurrentInterviewSettings"_qs)) == true,
        .compactMode = jdAnalysisCompactModeFromObject(map->value(u"compactMode"_qs)),
    };
}

JdAnalysisCompactMode jdAnalysisCompactModeFromObject(const QVariant& value)
{
    if (const auto mode = as<JdAnalysisCompactMode>(value))
        return *mode;
    const QString text = as<QString>(value).value_or(QString());
    if (text == u"create" || text == u"new")
        return JdAnalysisCompactMode::create;
    if (text == u"detail" || text == u"report")
        return JdAnalysisCompactMode::detail;
    return JdAnalysisCompactMode::dashboard;
}

QString jdAnalysisLocation(JdAnalysisCompactMode mode, std::optional<qint64> attemptId)
{
    // For the dashboard and attempt 42 this gives "/jd-analysis?attempt_id=42"; without an attempt
    // the query stays empty and no "?" is added.
    QUrlQuery query;
    if (mode != JdAnalysisCompactMode::dashboard)
        query.addQueryItem(u"view"_qs, name(mode));
    if (attemptId)
        query.addQueryItem(u"attempt_id"_qs, QString::number(*attemptId));
    QUrl location(u"/jd-analysis"_qs);
    if (!query.isEmpty())
        location.setQuery(query);
    return location.toString(QUrl::FullyEncoded);
}

JdAnalysisRouteArguments jdAnalysisRouteArguments(const RouteState& state)
{
    JdAnalysisRouteArguments arguments{.extra = jdAnalysisRouteExtraFromExtra(state.extra)};
    const std::optional<QString> view = state.queryParameter(u"view"_qs);
    // With "view=" in the address and detail in the extra, the result is the dashboard, because a
    // present but empty view still counts.
    arguments.mode = view ? jdAnalysisCompactModeFromObject(*view) : arguments.extra.compactMode;
    bool isInteger = false;
    // A missing parameter becomes an empty string, which fails to parse just as "4x" or a number
    // beyond 64 bits does, and the attempt stays unset.
    const qint64 attemptId = state.queryParameter(u"attempt_id"_qs).value_or(QString()).toLongLong(&isInteger);
    if (isInteger)
        arguments.initialAttemptId = attemptId;
    return arguments;
}

} // namespace vantoro
