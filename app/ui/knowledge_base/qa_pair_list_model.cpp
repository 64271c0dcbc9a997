/*
 * Lists question and answer pairs page by page, each id once. `append` asks the id index which
 * pairs of a page are new and inserts those as one block at the end; `replace` empties list and
 * index, then appends. The index reads ids back by row number, so the two must change together.
 */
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
    // Keeps the first two lines: of three lines the third is dropped, and a single line comes back
    // whole.
    return answer.section(u'\n', 0, 1);
}

void QaPairListModel::append(const QList<QaPair>& page)
{
    const auto listed = static_cast<int>(m_items.size());
    // The page's new items are noted at the rows they will take, so a page that holds an id
    // twice lists it once too.
    QVarLengthArray<qsizetype, 64> fresh;
    // Also resolves rows not yet in `m_items`: with 10 listed and `fresh` holding 0 and 2, row 11
    // is the page's item 2.
    const auto idAt = [&](int row) -> const QString& {
        return row < listed ? m_items.at(row).id : page.at(fresh.at(row - listed)).id;
    };
    // Makes room for the whole page up front, because `insert` does not grow the table.
    m_ids.reserve(listed + static_cast<int>(page.size()), listed, idAt);
    QVarLengthArray<size_t, 64> hashes;
    for (const QaPair& item : page) {
        hashes.append(QaPairIdIndex::hashOf(item.id));
        m_ids.prefetch(hashes.back());
    }
    for (qsizetype i = 0; i < page.size(); ++i) {
        // A successful insert notes the next free row, so `fresh` must grow at once for `idAt` to
        // find that row.
        if (m_ids.insert(page.at(i).id, hashes.at(i), listed + static_cast<int>(fresh.size()), idAt))
            fresh.append(i);
    }
    // With nothing new the range below would end before it starts, which beginInsertRows does not
    // allow.
    if (fresh.isEmpty())
        return;
    beginInsertRows({}, listed, listed + static_cast<int>(fresh.size()) - 1);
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
        // Left filled, the index would hold row numbers into an empty list.
        m_ids.clear();
        endRemoveRows();
        emit countChanged();
    }
    append(page);
}

} // namespace vantoro
