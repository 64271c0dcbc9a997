#pragma once

#include "ui/jd_analysis/jd_analysis_report_layout.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

// A report's sections, each with its blocks, as the report view lays them out. Applying the
// sections already shown changes nothing, so a poll that brings the same report keeps the view.
class JdAnalysisReportSectionModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The report presenter owns its sections")

public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        // [{title, body, bullets, goodSignal, riskSignal}]; empty texts mean no such row.
        BlocksRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QList<JdAnalysisReportSection>& sections() const { return m_sections; }
    void apply(const QList<JdAnalysisReportSection>& sections);

private:
    QList<JdAnalysisReportSection> m_sections;
};

} // namespace vantoro
