#pragma once

#include "application/resume_import/resume_import_session.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// The imports the list's status strip shows: unfinished ones first, each group newest job
// first (a session without a job counts as time 0), at most three.
[[nodiscard]] QList<ResumeImportSession> visibleResumeImportSessions(QList<ResumeImportSession> sessions);

// How a strip row reads; these labels exist in Chinese only.
struct ResumeImportStripLook {
    QString label;
    QString iconName;
    bool failed = false;
};
[[nodiscard]] ResumeImportStripLook resumeImportStripLook(ResumeImportJobStatus displayStatus);

// A strip row's close button: only for a finished import the service knows was seen.
[[nodiscard]] bool canDismissResumeImport(const ResumeImportSession& session);
// With its record a row opens the resume; without one an unfinished import opens its screen.
[[nodiscard]] bool canOpenResumeImport(const ResumeImportSession& session);

// The strip's rows, keyed by request id.
class ResumeImportStripModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The resume list owns its strip")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        RequestIdRole = Qt::UserRole + 1,
        LabelRole,
        IconNameRole,
        FailedRole,
        CanDismissRole,
        CanOpenRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int count() const { return static_cast<int>(m_sessions.size()); }
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QList<ResumeImportSession>& sessions() const { return m_sessions; }
    // Shows the visible ones of `sessions`; the same rows in the same order are only changed.
    void show(const QList<ResumeImportSession>& sessions);

signals:
    void countChanged();

private:
    QList<ResumeImportSession> m_sessions;
};

} // namespace vantoro
