#pragma once

#include "domain/models/interview/thread.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

#include <optional>

namespace vantoro {

class CopilotViewModel;

// The resume dialog's list, kept in step with the view model's resumes: a page that arrives
// is inserted after the rows shown, so the list stays where it was scrolled to. A spinner row
// follows while further pages exist, and the next page is asked for once the list has been
// scrolled to 90%. The dialog closes with a row's resume id, which stays right while pages
// arrive.
class InterviewResumeChoiceModel final : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by showResumeSelectDialog")
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY hasMoreChanged)

public:
    enum Role {
        ResumeIdRole = Qt::UserRole + 1,
        TitleRole,
        // "Updated at" and the day.
        UpdatedRole,
        SelectedRole,
    };

    // Shows an empty list once the view model has gone.
    explicit InterviewResumeChoiceModel(CopilotViewModel& viewModel, QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] bool hasMore() const { return m_hasMore; }
    // The list's height in a window of that height.
    Q_INVOKABLE [[nodiscard]] int listHeight(int windowHeight) const;
    // Where the list stands: scrolled by `offset` through content `contentHeight` high in a view
    // `viewHeight` high. A list that fits its view is at its end; one not laid out yet (a
    // negative content height) is nowhere.
    Q_INVOKABLE void scrolled(qreal offset, qreal contentHeight, qreal viewHeight);

    // The resume of the row a dialog closed with; none for anything else.
    [[nodiscard]] std::optional<Thread> resumeOf(const QVariant& closedWith) const;

signals:
    void hasMoreChanged();

private:
    void sync();

    QPointer<CopilotViewModel> m_viewModel;
    QList<Thread> m_resumes;
    std::optional<QString> m_selectedId;
    bool m_hasMore = false;
};

class DialogPresenter;

// None when the dialog was closed without a choice. The view model outlives the call or
// reads as an empty list.
[[nodiscard]] QCoro::Task<std::optional<Thread>> showResumeSelectDialog(DialogPresenter& dialogs,
                                                                       CopilotViewModel& viewModel);

} // namespace vantoro
