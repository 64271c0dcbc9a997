/*
 * Keeps its own list of import sessions and serves it to views, one row per session and one role
 * per session property. Data comes in through replace(), which matches the new list to the held
 * one by request id and then either resets the model or signals just the rows that differ.
 */
#include "ui/resume/resume_import_session_list_model.h"

#include <algorithm>

namespace vantoro {

int ResumeImportSessionListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is itself a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_sessions.size());
}

QVariant ResumeImportSessionListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ResumeImportSession& session = m_sessions[index.row()];
    switch (role) {
    case RequestIdRole:
        return session.requestId();
    case SessionRole:
        return QVariant::fromValue(session);
    case DisplayStatusRole:
        return QVariant::fromValue(session.displayStatus());
    case PhaseRole:
        return QVariant::fromValue(session.phase());
    case MessageRole:
        return session.messageText();
    case UploadProgressRole:
        return session.uploadProgress();
    case AcknowledgedRole:
        return session.acknowledged();
    case RetryingRole:
        return session.retrying();
    default:
        return {};
    }
}

QHash<int, QByteArray> ResumeImportSessionListModel::roleNames() const
{
    return {{RequestIdRole, "requestId"},
            {SessionRole, "session"},
            {DisplayStatusRole, "displayStatus"},
            {PhaseRole, "phase"},
            {MessageRole, "message"},
            {UploadProgressRole, "uploadProgress"},
            {AcknowledgedRole, "acknowledged"},
            {RetryingRole, "retrying"}};
}

void ResumeImportSessionListModel::replace(const QList<ResumeImportSession>& sessions)
{
    // The sizes are compared first because std::equal reads as many elements from m_sessions as
    // the new list has. Held ids a, b against incoming b, a is a reset; a, b with new content in b
    // goes on to the loop and signals row 1 alone.
    const bool sameRows = sessions.size() == m_sessions.size()
        && std::equal(sessions.begin(), sessions.end(), m_sessions.begin(),
                      [](const auto& a, const auto& b) { return a.requestId() == b.requestId(); });
    if (!sameRows) {
        beginResetModel();
        m_sessions = sessions;
        endResetModel();
        return;
    }
    for (qsizetype row = 0; row < sessions.size(); ++row) {
        if (sessions[row] == m_sessions[row])
            continue;
        // Stored before the signal, since views read data() again in answer to it.
        m_sessions[row] = sessions[row];
        emit dataChanged(index(static_cast<int>(row)), index(static_cast<int>(row)));
    }
}

} // namespace vantoro
