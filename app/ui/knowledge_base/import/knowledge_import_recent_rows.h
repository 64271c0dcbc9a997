#pragma once

#include "domain/models/knowledge/knowledge_import.h"

#include <QAbstractListModel>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/knowledge_base/knowledge_import_view_model.h")

namespace vantoro {

class KnowledgeImportViewModel;

// The recent imports section's rows: the first `maxItems` visible batches with the texts
// each row shows. While it is given a view model, that view model monitors its batches; the
// section's end, or another view model, stops it.
class KnowledgeImportRecentRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vantoro::KnowledgeImportViewModel* viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(int maxItems READ maxItems WRITE setMaxItems NOTIFY viewModelChanged)
    Q_PROPERTY(bool listRowsForReady READ listRowsForReady WRITE setListRowsForReady NOTIFY viewModelChanged)
    // The app's language code: it chooses the date's pattern.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY viewModelChanged)
    // Nothing to show: no batch, no refresh running and no failure.
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY stateChanged)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    Q_PROPERTY(bool canUploadAgain READ canUploadAgain NOTIFY stateChanged)

public:
    enum Role {
        BatchIdRole = Qt::UserRole + 1,
        // The status, as three flags: active (queued or running), succeeded, failed.
        ActiveRole,
        SucceededRole,
        FailedRole,
        TitleRole,
        StatusLabelRole,
        StatusToneRole,
        CreatedTextRole,
        CountTextRole,
        ListFormRole,
        SubtitleRole,
        ShowsFailureLineRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;
    ~KnowledgeImportRecentRows() override;
    KnowledgeImportRecentRows(const KnowledgeImportRecentRows&) = delete;
    KnowledgeImportRecentRows& operator=(const KnowledgeImportRecentRows&) = delete;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] KnowledgeImportViewModel* viewModel() const { return m_viewModel; }
    void setViewModel(KnowledgeImportViewModel* viewModel);
    [[nodiscard]] int maxItems() const { return m_maxItems; }
    void setMaxItems(int maxItems);
    [[nodiscard]] bool listRowsForReady() const { return m_listRowsForReady; }
    void setListRowsForReady(bool listRows);
    [[nodiscard]] const QString& language() const { return m_language; }
    void setLanguage(const QString& language);

    [[nodiscard]] bool isEmpty() const;
    [[nodiscard]] bool isRefreshing() const;
    [[nodiscard]] bool hasError() const;
    [[nodiscard]] bool canUploadAgain() const;

    // The failure row's "Retry".
    Q_INVOKABLE void retry();

signals:
    void viewModelChanged();
    void stateChanged();

private:
    void sync();

    QPointer<KnowledgeImportViewModel> m_viewModel;
    QMetaObject::Connection m_connection;
    int m_maxItems = 3;
    bool m_listRowsForReady = false;
    QString m_language = u"zh"_qs;
    QList<KnowledgeImportBatch> m_shown;
};

} // namespace vantoro
