#pragma once

#include "domain/models/interview/interview_jd_attachment.h"
#include "domain/models/jd_analysis/jd_analysis_attempt_detail.h"
#include "domain/models/jd_analysis/jd_analysis_attempt_list.h"
#include "jd_analysis_compact_mode.h"

#include <QList>

#include <optional>

namespace vantoro {

// What the wide workspace shows, first match wins: the loading card while an attempt opens,
// the form when none is shown, else the shown attempt.
enum class JdAnalysisWorkspace { loading, create, report };

struct JdAnalysisScreenRules {
    // The compact view keeps its app bar at every width below the wide layout's, so a finished
    // analysis can be handed on at every width.
    static constexpr int kWideLayoutWidth = 980;

    [[nodiscard]] static bool showsCompactAppBar(int windowWidth) { return windowWidth < kWideLayoutWidth; }

    // The app bar's "Use for interview": never on the dashboard; else the shown attempt once it
    // succeeded with a report.
    [[nodiscard]] static std::optional<InterviewJdAttachment>
    compactAppBarAttachment(JdAnalysisCompactMode mode, const std::optional<JdAnalysisAttemptDetail>& selected);

    [[nodiscard]] static JdAnalysisWorkspace workspace(bool isLoadingAttempt,
                                                       const std::optional<JdAnalysisAttemptDetail>& selected);

    // The list entry of the attempt that is loading, else of the one shown.
    [[nodiscard]] static std::optional<JdAnalysisAttemptSummary>
    selectingSummary(std::optional<qint64> loadingAttemptId, const std::optional<JdAnalysisAttemptDetail>& selected,
                     const QList<JdAnalysisAttemptSummary>& attempts);
};

} // namespace vantoro
