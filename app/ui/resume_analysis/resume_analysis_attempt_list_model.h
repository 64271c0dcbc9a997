#pragma once

#include "domain/models/resume_analysis/resume_analysis.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// One resume's analysis attempts, newest first, for the history list.
class ResumeAnalysisAttemptListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The analysis workspace owns its list")

public:
    enum Role {
        AttemptIdRole = Qt::UserRole + 1,
        StatusRole,
        TitleRole,
        CreatedAtRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QList<ResumeAnalysisAttemptSummary>& attempts() const { return m_attempts; }

    // Rows are known by attempt id: new attempts ahead of the known ones are inserted,
    // changed rows announced as changed, and any other change of set or order is a reset.
    void replace(const QList<ResumeAnalysisAttemptSummary>& attempts);

private:
    QList<ResumeAnalysisAttemptSummary> m_attempts;
};

} // namespace vantoro
