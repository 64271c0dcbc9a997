/*
 * Serves a flat list of analysis attempts to a view and updates it with the smallest announcement
 * that fits. A new list is matched against the old one by attempt id: new rows at the front are
 * inserted and altered ones announced singly, so the view can keep its place, and anything else
 * resets the model.
 */
#include "resume_analysis_attempt_list_model.h"

#include <algorithm>

namespace vantoro {

namespace {

bool sameAttempt(const ResumeAnalysisAttemptSummary& a, const ResumeAnalysisAttemptSummary& b)
{
    return a.attemptId == b.attemptId;
}

} // namespace

int ResumeAnalysisAttemptListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: no row has children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(m_attempts.size());
}

QVariant ResumeAnalysisAttemptListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ResumeAnalysisAttemptSummary& attempt = m_attempts.at(index.row());
    switch (role) {
    case AttemptIdRole:
        return attempt.attemptId;
    case StatusRole:
        return QVariant::fromValue(attempt.status);
    case TitleRole:
        return attempt.title;
    case CreatedAtRole:
        return attempt.createdAt;
    default:
        return {};
    }
}

QHash<int, QByteArray> ResumeAnalysisAttemptListModel::roleNames() const
{
    return {{AttemptIdRole, "attemptId"}, {StatusRole, "status"}, {TitleRole, "title"}, {CreatedAtRole, "createdAt"}};
}

void ResumeAnalysisAttemptListModel::replace(const QList<ResumeAnalysisAttemptSummary>& attempts)
{
    const qsizetype added = attempts.size() - m_attempts.size();
    // The old rows must reappear, in order, as the tail of the new list. From ids 5, 4 to 6, 5, 4,
    // one is added and the tail matches; from 5, 4 to 6, 5, none is added, 5 meets 6, and the
    // model resets. A shorter list stops at the first test, which also keeps the iterator offset
    // from going negative.
    const bool knownRowsFollow
        = added >= 0 && std::equal(m_attempts.begin(), m_attempts.end(), attempts.begin() + added, sameAttempt);
    if (!knownRowsFollow) {
        beginResetModel();
        m_attempts = attempts;
        endResetModel();
        return;
    }
    if (added > 0) {
        beginInsertRows({}, 0, static_cast<int>(added - 1));
        // Only the new rows are taken over here. The old ones keep their former contents, so the
        // loop below can still tell which of them changed.
        m_attempts = attempts.mid(0, added) + m_attempts;
        endInsertRows();
    }
    for (qsizetype row = added; row < attempts.size(); ++row) {
        if (attempts[row] == m_attempts[row])
            continue;
        m_attempts[row] = attempts[row];
        emit dataChanged(index(static_cast<int>(row)), index(static_cast<int>(row)));
    }
}

} // namespace vantoro
