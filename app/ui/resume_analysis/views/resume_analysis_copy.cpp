#include "resume_analysis_copy.h"

#include "ui/core/themes/palette.h"

#include <QDateTime>

namespace vantoro {

namespace {

QString generalAnalysisFailure()
{
    //% "Analysis could not be started. Try again later."
    return qtTrId("resume_analysis_view_general_failure");
}

} // namespace

ResumeAnalysisIssueCopy resumeAnalysisIssueCopy(std::optional<ResumeAnalysisIssueKind> kind)
{
    using Kind = ResumeAnalysisIssueKind;
    switch (kind.value_or(Kind::createFailed)) {
    case Kind::invalidResumeId:
        //% "This resume cannot be analyzed right now"
        return {qtTrId("resume_analysis_view_invalid_resume"), generalAnalysisFailure()};
    case Kind::attemptsLoadFailed:
        //% "Analysis history could not be loaded"
        return {qtTrId("resume_analysis_view_history_failed"),
                //% "Try loading history again to avoid starting a duplicate analysis already in progress."
                qtTrId("resume_analysis_view_history_failed_hint")};
    case Kind::attemptLoadFailed:
    case Kind::attemptResumeMismatch:
        //% "This report could not be loaded"
        return {qtTrId("resume_analysis_view_report_failed"),
                //% "Open this analysis again to try once more."
                qtTrId("resume_analysis_view_report_failed_hint")};
    case Kind::pollingInterrupted:
        //% "The latest progress is unavailable. Try again."
        return {qtTrId("resume_analysis_view_polling_interrupted"), generalAnalysisFailure()};
    case Kind::pollingTimedOut:
        //% "Analysis is taking longer than expected. Return from the resume list later."
        return {qtTrId("resume_analysis_view_polling_timed_out"),
                //% "You can leave this page. Analysis will continue in the background."
                qtTrId("resume_analysis_view_leave_hint")};
    case Kind::createFailed:
    case Kind::saveFailed:
    case Kind::configLoadFailed:
        break;
    }
    return {generalAnalysisFailure(), generalAnalysisFailure()};
}

QString resumeAnalysisTierName(ResumeAnalysisDisplayTier tier)
{
    switch (tier) {
    case ResumeAnalysisDisplayTier::standard:
        //% "Standard analysis"
        return qtTrId("resume_analysis_view_tier_standard");
    case ResumeAnalysisDisplayTier::deep:
        //% "Deep analysis"
        return qtTrId("resume_analysis_view_tier_deep");
    case ResumeAnalysisDisplayTier::precision:
        break;
    }
    //% "Precision analysis"
    return qtTrId("resume_analysis_view_tier_precision");
}

QString resumeAnalysisTierDescription(ResumeAnalysisDisplayTier tier)
{
    switch (tier) {
    case ResumeAnalysisDisplayTier::standard:
        //% "For a quick review"
        return qtTrId("resume_analysis_view_tier_standard_hint");
    case ResumeAnalysisDisplayTier::deep:
        //% "For structured interview preparation"
        return qtTrId("resume_analysis_view_tier_deep_hint");
    case ResumeAnalysisDisplayTier::precision:
        break;
    }
    //% "For thorough preparation before an important opportunity"
    return qtTrId("resume_analysis_view_tier_precision_hint");
}

QString resumeAnalysisDurationLabel(std::chrono::seconds duration)
{
    const qint64 seconds = duration.count();
    const qint64 minutes = seconds / 60;
    if (minutes >= 1 && seconds % 60 == 0)
        //% "About %1 min"
        return qtTrId("resume_analysis_view_duration_minutes").arg(minutes);
    //% "About %1 sec"
    return qtTrId("resume_analysis_view_duration_seconds").arg(seconds);
}

QString resumeAnalysisElapsedText(std::chrono::milliseconds elapsed)
{
    const qint64 total = std::max<qint64>(std::chrono::duration_cast<std::chrono::seconds>(elapsed).count(), 0);
    const qint64 hours = total / 3600;
    const QString minutesSeconds
        = u"%1:%2"_qs.arg(total / 60 % 60, 2, 10, QLatin1Char('0')).arg(total % 60, 2, 10, QLatin1Char('0'));
    return hours == 0 ? minutesSeconds : u"%1:%2"_qs.arg(hours).arg(minutesSeconds);
}

ResumeAnalysisAttemptStatusLook resumeAnalysisAttemptStatusLook(ResumeAnalysisAttemptStatus status)
{
    switch (status) {
    case ResumeAnalysisAttemptStatus::queued:
    case ResumeAnalysisAttemptStatus::running:
        return {qtTrId("resume_analysis_status_running"), palette::pending};
    case ResumeAnalysisAttemptStatus::succeeded:
        return {qtTrId("resume_analysis_status_ready"), palette::live};
    case ResumeAnalysisAttemptStatus::failed:
    case ResumeAnalysisAttemptStatus::abandoned:
        break;
    }
    return {qtTrId("resume_analysis_status_failed"), palette::danger};
}

QString resumeAnalysisCreatedAtText(qint64 createdAtMs)
{
    if (createdAtMs == 0)
        return {};
    return QDateTime::fromMSecsSinceEpoch(createdAtMs, Qt::UTC).toLocalTime().toString(u"yyyy-MM-dd HH:mm"_qs);
}

ResumeAnalysisStatusLook resumeAnalysisStatusLook(ResumeAnalysisResumeStatus status, bool preparing)
{
    if (preparing)
        return ResumeAnalysisStatusLook::neutral;
    switch (status) {
    case ResumeAnalysisResumeStatus::running:
    case ResumeAnalysisResumeStatus::updating:
        return ResumeAnalysisStatusLook::live;
    case ResumeAnalysisResumeStatus::ready:
        return ResumeAnalysisStatusLook::success;
    case ResumeAnalysisResumeStatus::readyUpdateFailed:
    case ResumeAnalysisResumeStatus::failed:
        return ResumeAnalysisStatusLook::warning;
    case ResumeAnalysisResumeStatus::none:
    case ResumeAnalysisResumeStatus::unavailable:
        break;
    }
    return ResumeAnalysisStatusLook::neutral;
}

QColor resumeAnalysisStatusLookColor(ResumeAnalysisStatusLook look)
{
    switch (look) {
    case ResumeAnalysisStatusLook::live:
    case ResumeAnalysisStatusLook::success:
        return palette::success;
    case ResumeAnalysisStatusLook::warning:
        return palette::caution;
    case ResumeAnalysisStatusLook::neutral:
        break;
    }
    return palette::hint;
}

} // namespace vantoro
