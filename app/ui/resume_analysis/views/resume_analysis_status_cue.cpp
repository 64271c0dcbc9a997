/*
 * Holds a summary and a preparing flag, and works out the texts and colour from them on each read.
 * Nothing derived is stored, so the setters only have to signal a change.
 */
#include "resume_analysis_status_cue.h"

#include "resume_analysis_copy.h"
#include "ui/resume_analysis/resume_analysis_labels.h"

namespace vantoro {

void ResumeAnalysisStatusCue::setSummary(const ResumeAnalysisResumeSummary& summary)
{
    // Setting an equal value emits nothing, which spares QML needless re-evaluation.
    if (summary == m_summary)
        return;
    m_summary = summary;
    emit changed();
}

void ResumeAnalysisStatusCue::setPreparing(bool preparing)
{
    if (preparing == m_preparing)
        return;
    m_preparing = preparing;
    emit changed();
}

QString ResumeAnalysisStatusCue::statusText() const
{
    //% "Preparing analysis options…"
    return m_preparing ? qtTrId("resume_analysis_view_preparing") : resumeAnalysisStatusLabel(m_summary.status);
}

QString ResumeAnalysisStatusCue::actionText() const
{
    // While preparing, the label for the unavailable status stands in, whatever the summary says.
    return m_preparing ? resumeAnalysisActionLabel(ResumeAnalysisResumeStatus::unavailable)
                       : resumeAnalysisActionLabel(m_summary.status);
}

QColor ResumeAnalysisStatusCue::color() const
{
    // The flag goes into the look along with the status, so the colour can follow both.
    return resumeAnalysisStatusLookColor(resumeAnalysisStatusLook(m_summary.status, m_preparing));
}

} // namespace vantoro
