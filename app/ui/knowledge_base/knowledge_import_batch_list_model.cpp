/*
 * Feeds import batches to views as rows and brings the held list in line with a new one without a
 * model reset. `sync` first drops the rows whose id is gone, then walks the new list from the top
 * and keeps, inserts or moves one row per position. The read side only looks into the held list,
 * so what a view sees changes only through `sync`.
 */
#include "knowledge_import_batch_list_model.h"

#include <QHash>
#include <QSet>

namespace vantoro {

int KnowledgeImportBatchListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_batches.size());
}

QVariant KnowledgeImportBatchListModel::data(const QModelIndex& index, int role) const
{
    // An index that is out of range or belongs to another model gets an empty variant, so at()
    // below is reached only with an existing row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const KnowledgeImportBatch& batch = m_batches.at(index.row());
    switch (role) {
    case BatchIdRole:
        return batch.id;
    case StatusRole:
        return QVariant::fromValue(batch.status);
    case FileNameRole:
        // A batch can lack a source or have no files; the name is then empty. With several files
        // the first one stands for the batch.
        return batch.source && !batch.source->files.isEmpty() ? batch.source->files.first().fileName : QString();
    case CandidateCountRole:
        return static_cast<int>(batch.candidates.size());
    case DocumentQualityRole:
        return batch.documentQuality.value_or(QString());
    case WarningsRole:
        return QStringList(batch.warnings);
    case ErrorMessageRole:
        return batch.errorMessage.value_or(QString());
    case CreatedAtRole:
        return batch.createdAt.value_or(QDateTime());
    default:
        return {};
    }
}

QHash<int, QByteArray> KnowledgeImportBatchListModel::roleNames() const
{
    return {{BatchIdRole, "batchId"},
            {StatusRole, "status"},
            {FileNameRole, "fileName"},
            {CandidateCountRole, "candidateCount"},
            {DocumentQualityRole, "documentQuality"},
            {WarningsRole, "warnings"},
            {ErrorMessageRole, "errorMessage"},
            {CreatedAtRole, "createdAt"}};
}

void KnowledgeImportBatchListModel::sync(const QList<KnowledgeImportBatch>& batches)
{
    QSet<qint64> wanted;
    for (const KnowledgeImportBatch& batch : batches)
        wanted.insert(batch.id);
    // Backwards, so removing a row does not shift the rows still to be checked.
    for (auto row = static_cast<int>(m_batches.size()) - 1; row >= 0; --row) {
        if (wanted.contains(m_batches[row].id))
            continue;
        beginRemoveRows({}, row, row);
        m_batches.removeAt(row);
        endRemoveRows();
    }
    // Before each step, rows 0 to `row` - 1 already match the new list. Held ids [1, 2, 3] against
    // [3, 1, 4]: 2 is removed above, 3 moves from row 1 to 0, 1 stays at row 1, and 4 is inserted
    // at row 2. This counts on each id standing once in a list.
    for (int row = 0; row < batches.size(); ++row) {
        const KnowledgeImportBatch& batch = batches[row];
        if (row < m_batches.size() && m_batches[row].id == batch.id) {
            if (!(m_batches[row] == batch)) {
                m_batches[row] = batch;
                emit dataChanged(index(row), index(row));
            }
            continue;
        }
        int found = -1;
        for (int later = row + 1; later < m_batches.size(); ++later) {
            if (m_batches[later].id == batch.id) {
                found = later;
                break;
            }
        }
        if (found < 0) {
            beginInsertRows({}, row, row);
            m_batches.insert(row, batch);
            endInsertRows();
            continue;
        }
        // The row moves up, so the destination is simply its new row; the one-past-the-end
        // destination Qt wants applies to moves down.
        beginMoveRows({}, found, found, {}, row);
        m_batches.move(found, row);
        endMoveRows();
        // The move carries the old content along, so a batch that changed as well needs its own
        // signal.
        if (!(m_batches[row] == batch)) {
            m_batches[row] = batch;
            emit dataChanged(index(row), index(row));
        }
    }
}

} // namespace vantoro
