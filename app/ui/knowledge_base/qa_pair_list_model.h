#pragma once

#include "domain/models/knowledge/qa_pair.h"
#include "ui/knowledge_base/qa_pair_id_index.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// The knowledge items loaded so far, page after page. An item whose id is already listed is
// not listed again, so an item that moved between pages on the service shows once.
class QaPairListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The knowledge base view model owns its list")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        QuestionRole,
        AnswerRole,
        // The answer's first two lines.
        AnswerPreviewRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QList<QaPair>& items() const { return m_items; }
    [[nodiscard]] static QString answerPreview(const QString& answer);

    // The items not yet listed go at the end, in one insertion.
    void append(const QList<QaPair>& page);
    // All rows go in one removal, then the new ones come in one insertion.
    void replace(const QList<QaPair>& page);

signals:
    void countChanged();

private:
    QList<QaPair> m_items;
    QaPairIdIndex m_ids;
};

} // namespace vantoro
