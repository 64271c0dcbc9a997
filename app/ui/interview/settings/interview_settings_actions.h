#pragma once

#include "ui/interview/interview_jd_selector.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

class AppLayoutData;
class CopilotViewModel;
class DialogPresenter;
class NotificationManager;
class PageNavigator;

// What the settings screen's rows open by name: its dialogs, pickers and editors, and the
// pages of other parts of the app. Each handler checks after every wait that the screen is
// still there before it changes anything.
class InterviewSettingsActions final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The interview settings route makes it")
    // Whether the window is wide enough for dialogs in place of pages; the screen binds it.
    Q_PROPERTY(bool usesExpandedContent MEMBER m_usesExpandedContent)

public:
    // App-wide services that outlive the screen.
    struct Services {
        DialogPresenter& dialogs;
        PageNavigator& navigator;
        NotificationManager& notifications;
        JdAnalysisPageReader jdAnalysisPages;
    };

    // The view model outlives the actions.
    InterviewSettingsActions(CopilotViewModel& viewModel, Services services, QObject* parent = nullptr);

    // An action a row announced; an unknown name is logged and does nothing.
    Q_INVOKABLE void run(const QString& action);

private:
    [[nodiscard]] AppLayoutData layout() const;
    [[nodiscard]] QCoro::Task<void> openResumes();
    [[nodiscard]] QCoro::Task<void> selectJd();
    [[nodiscard]] QCoro::Task<void> selectRegion();
    [[nodiscard]] QCoro::Task<void> manageTerms();

    CopilotViewModel& m_viewModel;
    Services m_services;
    bool m_usesExpandedContent = true;
};

} // namespace vantoro
