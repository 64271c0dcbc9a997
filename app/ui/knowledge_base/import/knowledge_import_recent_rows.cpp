/*
 * Keeps the rows of recent imports in step with a view model and holds its monitoring on while
 * attached: attaching starts it, replacing the model or destroying the rows stops it. Each change
 * signal runs sync, which resets the rows or updates single ones. Texts are formatted in data()
 * from the stored batches, so a new language or row form only needs the rows to be read again.
 */
#include "knowledge_import_recent_rows.h"

#include "knowledge_import_batch_labels.h"
#include "ui/knowledge_base/knowledge_import_view_model.h"
#include "utils/detached.h"
#include "utils/local_date_time_text.h"

#include <QStringList>

namespace vantoro {

KnowledgeImportRecentRows::~KnowledgeImportRecentRows()
{
    // The pointer is null when the view model went first, and then there is nothing to stop.
    if (m_viewModel)
        m_viewModel->stopMonitoring();
}

void KnowledgeImportRecentRows::setViewModel(KnowledgeImportViewModel* viewModel)
{
    if (viewModel == m_viewModel)
        return;
    // Disconnecting before the stop keeps a change signalled while stopping from reaching sync.
    disconnect(m_connection);
    if (m_viewModel)
        m_viewModel->stopMonitoring();
    m_viewModel = viewModel;
    if (viewModel) {
        m_connection = connect(viewModel, &KnowledgeImportViewModel::changed, this, &KnowledgeImportRecentRows::sync);
        viewModel->startMonitoring();
    }
    emit viewModelChanged();
    // Shows the batches the new model already holds, or clears the rows when it is null.
    sync();
}

void KnowledgeImportRecentRows::setMaxItems(int maxItems)
{
    if (maxItems == m_maxItems)
        return;
    m_maxItems = maxItems;
    emit viewModelChanged();
    // Another limit is applied to the batches already loaded: a lower one drops rows, a higher one
    // may add some.
    sync();
}

void KnowledgeImportRecentRows::setListRowsForReady(bool listRows)
{
    if (listRows == m_listRowsForReady)
        return;
    m_listRowsForReady = listRows;
    emit viewModelChanged();
    // The batches are the same, so the rows keep their place and are only read again. The guard
    // avoids asking for row -1 on an empty list.
    if (!m_shown.isEmpty())
        emit dataChanged(index(0), index(static_cast<int>(m_shown.size()) - 1));
}

void KnowledgeImportRecentRows::setLanguage(const QString& language)
{
    if (language == m_language)
        return;
    m_language = language;
    emit viewModelChanged();
    if (!m_shown.isEmpty())
        emit dataChanged(index(0), index(static_cast<int>(m_shown.size()) - 1));
}

void KnowledgeImportRecentRows::sync()
{
    QList<KnowledgeImportBatch> next;
    // A negative limit counts as 0; passed on as -1, mid() would return the whole list.
    if (m_viewModel)
        next = m_viewModel->batches().mid(0, std::max(0, m_maxItems));
    // Rows match when the same ids stand in the same order: shown 7, 6 against a new 7, 6 updates
    // in place, against 8, 7 it resets. Comparing sizes first keeps std::equal from reading past
    // the shown rows.
    const bool sameRows = next.size() == m_shown.size()
        && std::equal(next.begin(), next.end(), m_shown.begin(),
                      [](const auto& left, const auto& right) { return left.id == right.id; });
    if (!sameRows) {
        beginResetModel();
        m_shown = std::move(next);
        endResetModel();
    } else {
        for (int row = 0; row < next.size(); ++row) {
            if (next[row] == m_shown[row])
                continue;
            m_shown[row] = next[row];
            emit dataChanged(index(row), index(row));
        }
    }
    // Sent even when no row changed, since the refreshing, error and upload states come from the
    // view model and can change alone.
    emit stateChanged();
}

int KnowledgeImportRecentRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
}

QVariant KnowledgeImportRecentRows::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const KnowledgeImportBatch& batch = m_shown.at(index.row());
    const bool succeeded = batch.status == KnowledgeImportBatchStatus::succeeded;
    const QString created = batch.createdAt ? localDateTimeText(*batch.createdAt, m_language) : QString();
    switch (role) {
    case BatchIdRole:
        return batch.id;
    case ActiveRole:
        return isActive(batch.status);
    case SucceededRole:
        return succeeded;
    case FailedRole:
        return batch.status == KnowledgeImportBatchStatus::failed;
    case TitleRole:
        return knowledgeImportSourceLabel(batch);
    case StatusLabelRole:
        return knowledgeImportStatusLabel(batch.status);
    case StatusToneRole:
        return knowledgeImportStatusTone(batch.status);
    case CreatedTextRole:
        return created;
    case CountTextRole:
        return succeeded ? knowledgeImportExtractedCount(batch) : QString();
    case ListFormRole:
        return m_listRowsForReady && succeeded;
    case SubtitleRole: {
        QStringList parts{knowledgeImportStatusLabel(batch.status)};
        if (!created.isEmpty())
            parts.append(created);
        // With twelve records and no creation time this gives "Ready to review · 12 records" in
        // English; the date, when there is one, goes between.
        parts.append(knowledgeImportExtractedCount(batch));
        return parts.join(u" · "_qs);
    }
    case ShowsFailureLineRole:
        return batch.status == KnowledgeImportBatchStatus::failed && batch.errorMessage
            && !batch.errorMessage->isEmpty();
    default:
        return {};
    }
}

QHash<int, QByteArray> KnowledgeImportRecentRows::roleNames() const
{
    return {{BatchIdRole, "batchId"},       {ActiveRole, "active"},
            {SucceededRole, "succeeded"},   {FailedRole, "failed"},
            {TitleRole, "title"},           {StatusLabelRole, "statusLabel"},
            {StatusToneRole, "statusTone"}, {CreatedTextRole, "createdText"},
            {CountTextRole, "countText"},   {ListFormRole, "listForm"},
            {SubtitleRole, "subtitle"},     {ShowsFailureLineRole, "showsFailureLine"}};
}

bool KnowledgeImportRecentRows::isEmpty() const
{
    // A list that is still refreshing or failed to load doesn't count as empty, so no empty state
    // shows in place of those two.
    return m_shown.isEmpty() && !isRefreshing() && !hasError();
}

bool KnowledgeImportRecentRows::isRefreshing() const
{
    return m_viewModel && m_viewModel->isRefreshing();
}

bool KnowledgeImportRecentRows::hasError() const
{
    return m_viewModel && m_viewModel->hasError();
}

bool KnowledgeImportRecentRows::canUploadAgain() const
{
    return m_viewModel && m_viewModel->uploadStage() == KnowledgeImportUploadStage::idle;
}

void KnowledgeImportRecentRows::retry()
{
    // While a refresh is running, another tap starts no second one.
    if (m_viewModel && !m_viewModel->isRefreshing())
        runDetached(this, m_viewModel->refreshBatches());
}

} // namespace vantoro
