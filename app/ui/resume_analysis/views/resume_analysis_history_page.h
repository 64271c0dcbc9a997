#pragma once

#include "domain/models/resume_analysis/resume_analysis.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantoro {

class PageNavigator;
class ResumeAnalysisViewModel;

// One resume's attempts for the history page: newest first (equal times: the larger id
// first), each with its title, status and time as shown.
class ResumeAnalysisHistoryListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The history page owns its list")

public:
    enum Role {
        AttemptIdRole = Qt::UserRole + 1,
        TitleRole,
        StatusLabelRole,
        TimeRole,
        DotColorRole,
        SelectedRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void apply(QList<ResumeAnalysisAttemptSummary> attempts, std::optional<qint64> selectedId);
    [[nodiscard]] const QList<ResumeAnalysisAttemptSummary>& attempts() const { return m_attempts; }

private:
    QList<ResumeAnalysisAttemptSummary> m_attempts;
    std::optional<qint64> m_selectedId;
};

// The page listing one resume's analyses. It points to the resume screen's view model and never
// owns it; choosing an attempt selects it and, once the fetch ends either way, closes the page
// unless it was closed meanwhile.
class ResumeAnalysisHistoryPage final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The resume screens push the history")
    Q_PROPERTY(vantoro::ResumeAnalysisHistoryListModel* attempts READ attempts CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)

public:
    ResumeAnalysisHistoryPage(ResumeAnalysisViewModel* viewModel, PageNavigator& navigator, QObject* parent = nullptr);

    [[nodiscard]] ResumeAnalysisHistoryListModel* attempts() { return &m_attempts; }
    [[nodiscard]] bool isLoading() const;
    [[nodiscard]] bool isEmpty() const { return m_attempts.rowCount() == 0; }

    Q_INVOKABLE void select(qint64 attemptId);
    Q_INVOKABLE void goBack();

    [[nodiscard]] QCoro::Task<void> selectAndClose(qint64 attemptId);

signals:
    void changed();

private:
    void rebuild();

    QPointer<ResumeAnalysisViewModel> m_viewModel;
    QPointer<PageNavigator> m_navigator;
    ResumeAnalysisHistoryListModel m_attempts;
    bool m_closed = false;
};

} // namespace vantoro
