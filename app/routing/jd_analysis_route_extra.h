#pragma once

#include "ui/core/navigation/route_state.h"
#include "ui/jd_analysis/jd_analysis_compact_mode.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace vantoro {

// What the job-description analysis route is opened with. A default-made extra is the
// default: not picking, dashboard.
struct JdAnalysisRouteExtra {
    // The page was opened to pick an analysis for the interview settings.
    bool pickForCurrentInterviewSettings = false;
    JdAnalysisCompactMode compactMode = JdAnalysisCompactMode::dashboard;

    friend bool operator==(const JdAnalysisRouteExtra&, const JdAnalysisRouteExtra&) = default;
};

// Takes the typed extra unchanged and reads a plain map leniently; anything else gives the
// default. Never fails.
[[nodiscard]] JdAnalysisRouteExtra jdAnalysisRouteExtraFromExtra(const QVariant& extra);
// "create" and "new" give create, "detail" and "report" give detail, compared exactly;
// every other text or value gives the dashboard.
[[nodiscard]] JdAnalysisCompactMode jdAnalysisCompactModeFromObject(const QVariant& value);

// "/jd-analysis" with "view" (left out for the dashboard) and then "attempt_id".
[[nodiscard]] QString jdAnalysisLocation(JdAnalysisCompactMode mode, std::optional<qint64> attemptId = std::nullopt);

// What the job-description analysis route shows for one navigation.
struct JdAnalysisRouteArguments {
    JdAnalysisRouteExtra extra{};
    // The query's "view" when the location has one, even empty; otherwise the extra's mode.
    JdAnalysisCompactMode mode = JdAnalysisCompactMode::dashboard;
    // The query's "attempt_id" when it is a decimal integer.
    std::optional<qint64> initialAttemptId{};

    friend bool operator==(const JdAnalysisRouteArguments&, const JdAnalysisRouteArguments&) = default;
};

[[nodiscard]] JdAnalysisRouteArguments jdAnalysisRouteArguments(const RouteState& state);

} // namespace vantoro
