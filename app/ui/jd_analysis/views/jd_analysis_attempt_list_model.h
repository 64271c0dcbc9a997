#pragma once

#include "ui/core/ui/components/app_badge_tone.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/jd_analysis/jd_analysis_view_model.h")

namespace vantoro {

class JdAnalysisViewModel;

// The user's analyses as the history lists show them: title, status word and tone, and which
// one is opening or shown. Rebuilt on each change of the view model; rows whose attempt ids stay
// in place are updated in place, so a poll only repaints what it changed.
class JdAnalysisAttemptListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vantoro::JdAnalysisViewModel* viewModel READ viewModel WRITE setViewModel NOTIFY viewModelChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        AttemptIdRole = Qt::UserRole + 1,
        TitleRole,
        StatusLabelRole,
        ToneRole,
        HighlightedRole,
    };
    Q_ENUM(Role)

    struct Row {
        qint64 attemptId = 0;
        QString title{};
        QString statusLabel{};
        AppBadgeTone::Value tone = AppBadgeTone::Neutral;
        bool highlighted = false;

        friend bool operator==(const Row&, const Row&) = default;
    };

    explicit JdAnalysisAttemptListModel(QObject* parent = nullptr);

    [[nodiscard]] JdAnalysisViewModel* viewModel() const { return m_viewModel; }
    void setViewModel(JdAnalysisViewModel* viewModel);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return static_cast<int>(m_rows.size()); }
    [[nodiscard]] const QList<Row>& rows() const { return m_rows; }

signals:
    void viewModelChanged();
    void countChanged();

private:
    void rebuild();

    QPointer<JdAnalysisViewModel> m_viewModel;
    QMetaObject::Connection m_connection;
    QList<Row> m_rows;
};

} // namespace vantoro
