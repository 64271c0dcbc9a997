/*
 * Shows up to three toasts as rows of a list model and holds later ones in a first-in, first-out
 * queue. When a visible toast expires, its row goes and the oldest waiting one is appended with a
 * timer of its own.
 */
#include "utils/notification/toast_queue.h"

#include <algorithm>

namespace vantoro {

ToastQueue::ToastQueue(Clock& clock, QObject* parent)
    : QAbstractListModel(parent)
    , m_clock(clock)
{
}

ToastQueue::~ToastQueue() = default;

void ToastQueue::post(const QString& message, bool isError)
{
    Toast toast{.id = ++m_nextId, .message = message, .isError = isError, .expiry = nullptr};
    if (std::ssize(m_visible) < maxVisible)
        show(std::move(toast));
    else
        m_pending.push_back(std::move(toast));
}

void ToastQueue::show(Toast toast)
{
    // Taken before the toast is moved away; the timer looks it up by id because rows shift as
    // older toasts leave.
    const quint64 id = toast.id;
    toast.expiry = m_clock.startTimer(lifetime, false, [this, id] { expire(id); });
    const int row = static_cast<int>(m_visible.size());
    beginInsertRows({}, row, row);
    m_visible.push_back(std::move(toast));
    endInsertRows();
}

void ToastQueue::expire(quint64 id)
{
    const auto found = std::ranges::find(m_visible, id, &Toast::id);
    if (found == m_visible.end())
        return;
    const int row = static_cast<int>(found - m_visible.begin());
    beginRemoveRows({}, row, row);
    m_visible.erase(found);
    endRemoveRows();
    // Runs after `endRemoveRows`, as model changes must not nest. If row 0 of three has gone, the
    // next toast becomes row 2.
    if (!m_pending.empty()) {
        Toast next = std::move(m_pending.front());
        m_pending.pop_front();
        show(std::move(next));
    }
}

int ToastQueue::rowCount(const QModelIndex& parent) const
{
    // A flat list, so a row has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_visible.size());
}

QVariant ToastQueue::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Toast& toast = m_visible.at(static_cast<std::size_t>(index.row()));
    switch (role) {
    case MessageRole:
        return toast.message;
    case IsErrorRole:
        return toast.isError;
    default:
        return {};
    }
}

QHash<int, QByteArray> ToastQueue::roleNames() const
{
    return {{MessageRole, "message"}, {IsErrorRole, "isError"}};
}

} // namespace vantoro
