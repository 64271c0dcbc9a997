/*
 * Offers the report's sections to QML as rows, each with a title and its blocks. `apply` replaces
 * the whole list when anything in it differs, and `data` converts a section's blocks to variant
 * maps when they are asked for.
 */
#include "jd_analysis_report_section_model.h"

#include <QVariantList>
#include <QVariantMap>

namespace vantoro {

namespace {

// The keys are the names by which QML reads a block's fields, so renaming one here breaks the
// bindings that use it. The blocks keep their order.
QVariantList blockMaps(const QList<JdAnalysisReportBlock>& blocks)
{
    QVariantList maps;
    maps.reserve(blocks.size());
    for (const JdAnalysisReportBlock& block : blocks) {
        QVariantMap map;
        map.insert(u"title"_qs, block.title);
        map.insert(u"body"_qs, block.body);
        map.insert(u"bullets"_qs, block.bullets);
        map.insert(u"goodSignal"_qs, block.goodSignal);
        map.insert(u"riskSignal"_qs, block.riskSignal);
        maps.append(map);
    }
    return maps;
}

} // namespace

int JdAnalysisReportSectionModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_sections.size());
}

QVariant JdAnalysisReportSectionModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const JdAnalysisReportSection& section = m_sections.at(index.row());
    switch (role) {
    case TitleRole:
        return section.title;
    case BlocksRole:
        // Built anew at each read; the maps are copies, so changing them does not alter the stored
        // section.
        return blockMaps(section.blocks);
    default:
        return {};
    }
}

QHash<int, QByteArray> JdAnalysisReportSectionModel::roleNames() const
{
    return {{TitleRole, "title"}, {BlocksRole, "blocks"}};
}

void JdAnalysisReportSectionModel::apply(const QList<JdAnalysisReportSection>& sections)
{
    // An equal list causes no reset, so views keep their delegates when a rebuild brought nothing
    // new. One changed bullet is enough to reset all rows.
    if (sections == m_sections)
        return;
    beginResetModel();
    m_sections = sections;
    endResetModel();
}

} // namespace vantoro
