/*
 * Turns a resume's analysis status into translated text: one function for how the status reads,
 * the other for what opening it does. Both look up a fixed id with qtTrId at each call, so text
 * already handed out does not follow a later change of language.
 */
#include "resume_analysis_labels.h"

namespace vantoro {

QString resumeAnalysisStatusLabel(ResumeAnalysisResumeStatus status)
{
    // No default case, so a compiler that checks enum switches can point out a new status.
    // unavailable breaks out to the last return.
    switch (status) {
    case ResumeAnalysisResumeStatus::running:
        return qtTrId("resume_analysis_status_running");
    case ResumeAnalysisResumeStatus::updating:
        return qtTrId("resume_analysis_status_updating");
    case ResumeAnalysisResumeStatus::ready:
        return qtTrId("resume_analysis_status_ready");
    case ResumeAnalysisResumeStatus::readyUpdateFailed:
        return qtTrId("resume_analysis_status_ready_update_failed");
    case ResumeAnalysisResumeStatus::failed:
        return qtTrId("resume_analysis_status_failed");
    case ResumeAnalysisResumeStatus::none:
        return qtTrId("resume_analysis_status_none");
    case ResumeAnalysisResumeStatus::unavailable:
        break;
    }
    return qtTrId("resume_analysis_status_unavailable");
}

QString resumeAnalysisActionLabel(ResumeAnalysisResumeStatus status)
{
    // Statuses share a label where opening leads to the same place: readyUpdateFailed still offers
    // the report, as ready does.
    switch (status) {
    case ResumeAnalysisResumeStatus::running:
    case ResumeAnalysisResumeStatus::updating:
        return qtTrId("resume_analysis_action_progress");
    case ResumeAnalysisResumeStatus::ready:
    case ResumeAnalysisResumeStatus::readyUpdateFailed:
        return qtTrId("resume_analysis_action_report");
    case ResumeAnalysisResumeStatus::failed:
        return qtTrId("resume_analysis_action_retry");
    case ResumeAnalysisResumeStatus::none:
        return qtTrId("resume_analysis_action_start");
    case ResumeAnalysisResumeStatus::unavailable:
        break;
    }
    return qtTrId("resume_analysis_action_open");
}

} // namespace vantoro
