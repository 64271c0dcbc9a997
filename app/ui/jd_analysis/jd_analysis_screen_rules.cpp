/*
 * Derives what the screen shows from state passed in as arguments. The functions keep nothing
 * between calls and change no input, so they can be called in any order and give the same answer
 * for the same state.
 */
#include "jd_analysis_screen_rules.h"

#include <algorithm>

namespace vantoro {

std::optional<InterviewJdAttachment>
JdAnalysisScreenRules::compactAppBarAttachment(JdAnalysisCompactMode mode,
                                               const std::optional<JdAnalysisAttemptDetail>& selected)
{
    // The report is tested as well as the status, because its title is read below; a missing one
    // would be dereferenced.
    if (mode == JdAnalysisCompactMode::dashboard || !selected || !selected->report
        || selected->status != JdAnalysisAttemptStatus::succeeded)
        return std::nullopt;
    return InterviewJdAttachment{.attemptId = selected->attemptId, .title = selected->report->hero.title};
}

JdAnalysisWorkspace JdAnalysisScreenRules::workspace(bool isLoadingAttempt,
                                                     const std::optional<JdAnalysisAttemptDetail>& selected)
{
    if (isLoadingAttempt)
        return JdAnalysisWorkspace::loading;
    return selected ? JdAnalysisWorkspace::report : JdAnalysisWorkspace::create;
}

std::optional<JdAnalysisAttemptSummary>
JdAnalysisScreenRules::selectingSummary(std::optional<qint64> loadingAttemptId,
                                        const std::optional<JdAnalysisAttemptDetail>& selected,
                                        const QList<JdAnalysisAttemptSummary>& attempts)
{
    // A loading attempt outranks the shown one: while 7 loads and 3 is still selected, the entry
    // of 7 is returned.
    const std::optional<qint64> id = loadingAttemptId ? loadingAttemptId
        : selected                                    ? std::optional(selected->attemptId)
                                                      : std::nullopt;
    if (!id)
        return std::nullopt;
    // The id may be absent from the list, and then there is no summary.
    const auto found = std::ranges::find(attempts, *id, &JdAnalysisAttemptSummary::attemptId);
    return found == attempts.end() ? std::nullopt : std::optional(*found);
}

} // namespace vantoro
