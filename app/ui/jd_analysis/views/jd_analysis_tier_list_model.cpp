/*
 * Serves tiers to QML as flat rows, swapped whole in one model reset.
 */
#include "jd_analysis_tier_list_model.h"

namespace vantoro {

int JdAnalysisTierListModel::rowCount(const QModelIndex& parent) const
{
    // Rows exist only under the invalid root index, as a flat list needs.
    return parent.isValid() ? 0 : count();
}

QVariant JdAnalysisTierListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const JdAnalysisTier& tier = m_tiers.at(index.row());
    switch (role) {
    case TierIdRole:
        return tier.id;
    case Qt::DisplayRole:
    case LabelRole:
        return tier.label;
    default:
        return {};
    }
}

QHash<int, QByteArray> JdAnalysisTierListModel::roleNames() const
{
    return {{TierIdRole, "tierId"}, {LabelRole, "label"}};
}

void JdAnalysisTierListModel::apply(const QList<JdAnalysisTier>& tiers)
{
    if (tiers == m_tiers)
        return;
    // Read before the swap to compare sizes: three tiers replaced by three others reset the rows
    // but leave countChanged unsent.
    const int before = count();
    beginResetModel();
    m_tiers = tiers;
    endResetModel();
    if (count() != before)
        emit countChanged();
}

} // namespace vantoro
