#include "qa_pair_list_model.h"

namespace vantoro {

int QaPairListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant QaPairListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QaPair& item = m_items.at(index.row());
    switch (role) {
    case IdRole:
        return item.id;
    case QuestionRole:
        return item.question;
    case AnswerRole:
        return item.answer;
    default:
        return {};
    }
}

QHash<int, QByteArray> QaPairListModel::roleNames() const
{
    return {{IdRole, "id"}, {QuestionRole, "question"}, {AnswerRole, "answer"}};
}

void QaPairListModel::append(const QList<QaPair>& page)
{
    QList<QaPair> fresh;
    for (const QaPair& item : page) {
        if (!m_ids.contains(item.id)) {
            m_ids.insert(item.id);
            fresh.append(item);
        }
    }
    if (fresh.isEmpty())
        return;
    const auto first = static_cast<int>(m_items.size());
    beginInsertRows({}, first, first + static_cast<int>(fresh.size()) - 1);
    m_items.append(fresh);
    endInsertRows();
}

void QaPairListModel::replace(const QList<QaPair>& page)
{
    if (!m_items.isEmpty()) {
        beginRemoveRows({}, 0, static_cast<int>(m_items.size()) - 1);
        m_items.clear();
        m_ids.clear();
        endRemoveRows();
    }
    append(page);
}

} // namespace vantoro
