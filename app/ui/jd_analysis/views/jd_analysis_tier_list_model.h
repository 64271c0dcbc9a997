/*
 * Declares a flat list model over one stored list of tiers: apply is the only way to change it,
 * and the count, the rows and tiers() read that same list.
 */
#pragma once

#include "domain/models/jd_analysis/jd_analysis_config.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// The tiers the user may choose, in the service's order: `tierId` and `label` per row.
class JdAnalysisTierListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The job-description form owns its tiers")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        // Starting above Qt::UserRole keeps these ids clear of Qt's built-in roles.
        TierIdRole = Qt::UserRole + 1,
        LabelRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const { return static_cast<int>(m_tiers.size()); }
    [[nodiscard]] const QList<JdAnalysisTier>& tiers() const { return m_tiers; }

    // An equal list does nothing; a different one resets the model, so views rebuild their rows.
    void apply(const QList<JdAnalysisTier>& tiers);

signals:
    void countChanged();

private:
    QList<JdAnalysisTier> m_tiers;
};

} // namespace vantoro
