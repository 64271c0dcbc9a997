#pragma once

#include "ui/resume/resume_import_session.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// The imports as a list, newest job first.
class ResumeImportSessionListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The coordinator owns its list")

public:
    enum Role {
        RequestIdRole = Qt::UserRole + 1,
        SessionRole,
        DisplayStatusRole,
        PhaseRole,
        MessageRole,
        UploadProgressRole,
        AcknowledgedRole,
        RetryingRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Changed rows are announced as changed; a different set or order of imports as a reset.
    void replace(const QList<ResumeImportSession>& sessions);

private:
    QList<ResumeImportSession> m_sessions;
};

} // namespace vantoro
