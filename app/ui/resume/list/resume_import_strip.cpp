/*
 * Turns import sessions into the rows of the status strip. show() orders and cuts the sessions,
 * stores them and reports either changed data or a model reset. data() works out the label, icon
 * and button flags from the stored session on each call, so there is no derived state to keep in
 * step.
 */
#include "ui/resume/list/resume_import_strip.h"

#include <algorithm>

namespace vantoro {

namespace {

constexpr qsizetype kMaxVisibleImports = 3;

qint64 jobTimeOf(const ResumeImportSession& session)
{
    return session.job() ? session.job()->updatedAt : 0;
}

bool sameRows(const QList<ResumeImportSession>& left, const QList<ResumeImportSession>& right)
{
    // Only ids and their order count, so a new status leaves the rows the same. Lists of different
    // length are never equal.
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](const auto& a, const auto& b) { return a.requestId() == b.requestId(); });
}

} // namespace

QList<ResumeImportSession> visibleResumeImportSessions(QList<ResumeImportSession> sessions)
{
    // Running at 5, done at 9, running at 7 and done at 2 become running 7, running 5, done 9, and
    // the last is cut. Equal times keep their incoming order.
    std::stable_sort(sessions.begin(), sessions.end(), [](const auto& left, const auto& right) {
        if (left.isTerminal() != right.isTerminal())
            return !left.isTerminal();
        return jobTimeOf(left) > jobTimeOf(right);
    });
    if (sessions.size() > kMaxVisibleImports)
        sessions.resize(kMaxVisibleImports);
    return sessions;
}

ResumeImportStripLook resumeImportStripLook(ResumeImportJobStatus displayStatus)
{
    switch (displayStatus) {
    case ResumeImportJobStatus::queued:
        return {.label = u"排队中"_qs, .iconName = u"schedule"_qs};
    case ResumeImportJobStatus::running:
        return {.label = u"处理中"_qs, .iconName = u"sync"_qs};
    case ResumeImportJobStatus::succeeded:
        return {.label = u"处理完成"_qs, .iconName = u"check_circle"_qs};
    case ResumeImportJobStatus::failed:
        return {.label = u"处理失败"_qs, .iconName = u"error_outline"_qs, .failed = true};
    }
    return {};
}

bool canDismissResumeImport(const ResumeImportSession& session)
{
    return session.isTerminal() && session.acknowledged();
}

bool canOpenResumeImport(const ResumeImportSession& session)
{
    // The record is tested first, so a finished import that has one can still be opened. Without
    // one, a completed or failed client phase rules it out even if the session is not terminal
    // yet.
    if (session.thread())
        return true;
    return !session.isTerminal() && session.phase() != ResumeImportClientPhase::completed
        && session.phase() != ResumeImportClientPhase::failed;
}

int ResumeImportStripModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant ResumeImportStripModel::data(const QModelIndex& index, int role) const
{
    // This also refuses a row past the end, so at() below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ResumeImportSession& session = m_sessions.at(index.row());
    const ResumeImportStripLook look = resumeImportStripLook(session.displayStatus());
    switch (role) {
    case RequestIdRole:
        return session.requestId();
    case LabelRole:
        return look.label;
    case IconNameRole:
        return look.iconName;
    case FailedRole:
        return look.failed;
    case CanDismissRole:
        return canDismissResumeImport(session);
    case CanOpenRole:
        return canOpenResumeImport(session);
    default:
        return {};
    }
}

QHash<int, QByteArray> ResumeImportStripModel::roleNames() const
{
    return {
        {RequestIdRole, "requestId"}, {LabelRole, "label"},           {IconNameRole, "iconName"},
        {FailedRole, "failed"},       {CanDismissRole, "canDismiss"}, {CanOpenRole, "canOpen"},
    };
}

void ResumeImportStripModel::show(const QList<ResumeImportSession>& sessions)
{
    QList<ResumeImportSession> visible = visibleResumeImportSessions(sessions);
    // The new sessions are stored even when the rows match, because their status may differ. No
    // roles are named in dataChanged, so views read all of them again.
    if (sameRows(visible, m_sessions)) {
        m_sessions = std::move(visible);
        if (!m_sessions.isEmpty())
            emit dataChanged(index(0), index(count() - 1));
        return;
    }
    const int before = count();
    beginResetModel();
    m_sessions = std::move(visible);
    endResetModel();
    // A reset may swap one row for another and leave the count at three, which needs no signal.
    if (before != count())
        emit countChanged();
}

} // namespace vantoro
