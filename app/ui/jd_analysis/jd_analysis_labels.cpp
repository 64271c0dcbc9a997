/*
 * Turns an attempt's status into a translated word and a badge tone, through two switches of the
 * same shape.
 */
#include "jd_analysis_labels.h"

namespace vantoro {

QString jdAnalysisStatusLabel(JdAnalysisAttemptStatus status)
{
    switch (status) {
    case JdAnalysisAttemptStatus::queued:
        return qtTrId("jd_analysis_status_queued");
    case JdAnalysisAttemptStatus::running:
        return qtTrId("jd_analysis_status_running");
    case JdAnalysisAttemptStatus::succeeded:
        return qtTrId("jd_analysis_status_succeeded");
    case JdAnalysisAttemptStatus::failed:
        return qtTrId("jd_analysis_status_failed");
    case JdAnalysisAttemptStatus::abandoned:
        break;
    }
    // Abandoned breaks out of the switch to reach this line, and a value outside the enum lands
    // here too, so the function always returns a label.
    return qtTrId("jd_analysis_status_abandoned");
}

AppBadgeTone::Value jdAnalysisStatusTone(JdAnalysisAttemptStatus status)
{
    switch (status) {
    case JdAnalysisAttemptStatus::queued:
        return AppBadgeTone::Warning;
    case JdAnalysisAttemptStatus::running:
        return AppBadgeTone::Live;
    case JdAnalysisAttemptStatus::succeeded:
        return AppBadgeTone::Success;
    case JdAnalysisAttemptStatus::failed:
        return AppBadgeTone::Danger;
    case JdAnalysisAttemptStatus::abandoned:
        break;
    }
    // The same fall-through as for the label keeps word and tone in step for abandoned and
    // unlisted values.
    return AppBadgeTone::Neutral;
}

} // namespace vantoro
