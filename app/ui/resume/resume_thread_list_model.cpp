/*
 * Holds the loaded records in arrival order, together with a set of their ids that keeps a record
 * from being listed twice. Pages come in through reset() or append(), and markUpdated() moves the
 * date of a listed record. Rows and id set have to change together, or later pages are filtered
 * wrongly.
 */
#include "ui/resume/resume_thread_list_model.h"

#include <QSet>

#include <algorithm>

namespace vantoro {

int ResumeThreadListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_threads.size());
}

QVariant ResumeThreadListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Thread& thread = m_threads[index.row()];
    switch (role) {
    case IdRole:
        return thread.id;
    case TitleRole:
        return thread.title;
    case UpdatedAtRole:
        return thread.updatedAt;
    case HasResumeRole:
        return thread.resume.has_value();
    default:
        return {};
    }
}

QHash<int, QByteArray> ResumeThreadListModel::roleNames() const
{
    return {{IdRole, "threadId"}, {TitleRole, "title"}, {UpdatedAtRole, "updatedAt"}, {HasResumeRole, "hasResume"}};
}

void ResumeThreadListModel::reset(const QList<Thread>& threads)
{
    // The last row given to beginRemoveRows is inclusive, so an empty list would announce the
    // range 0 to -1.
    if (!m_threads.isEmpty()) {
        beginRemoveRows({}, 0, static_cast<int>(m_threads.size()) - 1);
        m_threads.clear();
        m_ids.clear();
        endRemoveRows();
        emit countChanged();
    }
    append(threads);
}

void ResumeThreadListModel::append(const QList<Thread>& threads)
{
    // The new rows are gathered first because beginInsertRows needs their exact number before the
    // list grows. With a listed, a page of a, b, b adds b once, as row 1 to 1.
    QList<Thread> fresh;
    for (const Thread& thread : threads) {
        if (m_ids.contains(thread.id))
            continue;
        m_ids.insert(thread.id);
        fresh.append(thread);
    }
    if (fresh.isEmpty())
        return;
    const int first = static_cast<int>(m_threads.size());
    beginInsertRows({}, first, first + static_cast<int>(fresh.size()) - 1);
    m_threads.append(fresh);
    endInsertRows();
    emit countChanged();
}

void ResumeThreadListModel::markUpdated(const QString& id, const QDateTime& when)
{
    const auto row = std::find_if(m_threads.begin(), m_threads.end(), [&id](const Thread& t) { return t.id == id; });
    // An unlisted id is ignored, and a date never moves backwards.
    if (row == m_threads.end() || row->updatedAt >= when)
        return;
    row->updatedAt = when;
    const QModelIndex changed = index(static_cast<int>(row - m_threads.begin()));
    emit dataChanged(changed, changed, {UpdatedAtRole});
}

} // namespace vantoro
