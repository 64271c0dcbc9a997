/*
 * Turns an analysis attempt summary into the texts, icon and colour of a menu entry. The status
 * selects label, icon and colour together through lookOf, and toVariantMap later adds whether the
 * entry is the current one. Texts are translated when the entry is built, so a language change
 * shows only in entries built afterwards.
 */
#include "resume_attempt_menu_entry.h"

#include <QDateTime>

namespace vantoro {

namespace {

struct StatusLook {
    QString label;
    QString iconName;
    QColor color;
};

StatusLook lookOf(ResumeAnalysisAttemptStatus status)
{
    switch (status) {
    case ResumeAnalysisAttemptStatus::queued:
    case ResumeAnalysisAttemptStatus::running:
        return {qtTrId("resume_analysis_status_running"), u"autorenew"_qs, QColor(0xA0, 0x47, 0x0A)};
    case ResumeAnalysisAttemptStatus::succeeded:
        return {qtTrId("resume_analysis_status_ready"), u"check_circle"_qs, QColor(0x0A, 0x6E, 0x3A)};
    case ResumeAnalysisAttemptStatus::failed:
    case ResumeAnalysisAttemptStatus::abandoned:
        // Leaves the switch for the failure look below, which also serves a status value outside
        // the listed ones.
        break;
    }
    return {qtTrId("resume_analysis_status_failed"), u"error_outline"_qs, QColor(0xB9, 0x1C, 0x1C)};
}

} // namespace

QVariantMap ResumeAttemptMenuEntry::toVariantMap(bool current) const
{
    return {
        {u"attemptId"_qs, attemptId}, {u"title"_qs, title}, {u"detail"_qs, detail},
        {u"iconName"_qs, iconName},   {u"color"_qs, color}, {u"current"_qs, current},
    };
}

ResumeAttemptMenuEntry resumeAttemptMenuEntry(const ResumeAnalysisAttemptSummary& attempt)
{
    const StatusLook look = lookOf(attempt.status);
    // Milliseconds since the epoch, shown in the local time zone.
    const QString created = QDateTime::fromMSecsSinceEpoch(attempt.createdAt).toString(u"yyyy-MM-dd HH:mm"_qs);
    // A title of only spaces gets the translated fallback; another title is kept untrimmed.
    return {
        .attemptId = attempt.attemptId,
        //% "Interviewer view"
        .title = attempt.title.trimmed().isEmpty() ? qtTrId("resume_workspace_analysis_tab") : attempt.title,
        .detail = look.label + u" · "_qs + created,
        .iconName = look.iconName,
        .color = look.color,
    };
}

} // namespace vantoro
