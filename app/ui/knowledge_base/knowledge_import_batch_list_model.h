#pragma once

#include "domain/models/knowledge/knowledge_import.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// The import batches a screen shows, known by id: each change arrives as the exact removals,
// moves, insertions and row changes that lead from the old list to the new one.
class KnowledgeImportBatchListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The knowledge import view model owns its list")

public:
    enum Role {
        BatchIdRole = Qt::UserRole + 1,
        StatusRole,
        FileNameRole,
        CandidateCountRole,
        DocumentQualityRole,
        WarningsRole,
        ErrorMessageRole,
        CreatedAtRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QList<KnowledgeImportBatch>& batches() const { return m_batches; }

    void sync(const QList<KnowledgeImportBatch>& batches);

private:
    QList<KnowledgeImportBatch> m_batches;
};

} // namespace vantoro
