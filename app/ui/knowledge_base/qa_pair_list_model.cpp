#include "qa_pair_list_model.h"

#include <QVarLengthArray>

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
    case AnswerPreviewRole:
        return answerPreview(item.answer);
    default:
        return {};
    }
}

QHash<int, QByteArray> QaPairListModel::roleNames() const
{
    // "id" names nothing in a QML delegate.
    return {
        {IdRole, "pairId"}, {QuestionRole, "question"}, {AnswerRole, "answer"}, {AnswerPreviewRole, "answerPreview"}};
}

QString QaPairListModel::answerPreview(const QString& answer)
{
    return answer.section(u'\n', 0, 1);
}

void QaPairListModel::append(const QList<QaPair>& page)
{
    // One look-up per item: the set grows only by ids not listed yet.
    QVarLengthArray<qsizetype, 64> fresh;
    for (qsizetype i = 0; i < page.size(); ++i) {
        const qsizetype before = m_ids.size();
        m_ids.insert(page[i].id);
        if (m_ids.size() != before)
            fresh.append(i);
    }
    if (fresh.isEmpty())
        return;
    const auto first = static_cast<int>(m_items.size());
    beginInsertRows({}, first, first + static_cast<int>(fresh.size()) - 1);
    if (fresh.size() == page.size()) {
        m_items.append(page);
    } else {
        for (const qsizetype i : fresh)
            m_items.append(page[i]);
    }
    endInsertRows();
    emit countChanged();
}

void QaPairListModel::replace(const QList<QaPair>& page)
{
    if (!m_items.isEmpty()) {
        beginRemoveRows({}, 0, static_cast<int>(m_items.size()) - 1);
        m_items.clear();
        m_ids.clear();
        endRemoveRows();
        emit countChanged();
    }
    append(page);
}

} // namespace vantoro
