#pragma once

#include "ui/interview/interview_jd_selector.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

class AppLayoutData;
class AnswerPromptDialogs;
class CopilotViewModel;
class DialogPresenter;
class MicrophonePermission;
class NotificationManager;
class PageNavigator;

// What the settings screen's rows open by name: its dialogs, pickers and editors, and the
// pages of other parts of the app. Each handler checks after every wait that the screen is
// still there before it changes anything.
class InterviewSettingsActions final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The interview settings route makes it")
    // The window's width class, which decides between a dialog and a page.
    Q_PROPERTY(bool usesExpandedContent MEMBER m_usesExpandedContent NOTIFY usesExpandedContentChanged)

public:
    // App-wide services that outlive the screen.
    struct Services {
        DialogPresenter& dialogs;
        PageNavigator& navigator;
        NotificationManager& notifications;
        JdAnalysisListReader jdAnalyses;
        // The edition's: a phone's asks the user, a desktop asks nobody.
        MicrophonePermission& microphonePermission;
    };

    // The view model outlives the actions.
    InterviewSettingsActions(CopilotViewModel& viewModel, Services services, QObject* parent = nullptr);

    // An action a row announced; an unknown name is logged and does nothing.
    Q_INVOKABLE void run(const QString& action);
    // The phone's microphone is refused for good: the dialog that sends the user to the
    // system settings. Nothing waits for it.
    void showPermissionSettingsDialog();
    // Reads whether the phone may record; nothing waits for it.
    void checkMicrophonePermission();

signals:
    void usesExpandedContentChanged();
    // The canonical interview pairing address the scanner closed with.
    void pairingAddressScanned(const QString& address);

private:
    [[nodiscard]] AppLayoutData layout() const;
    [[nodiscard]] QCoro::Task<void> openResumes();
    [[nodiscard]] QCoro::Task<void> selectJd();
    [[nodiscard]] QCoro::Task<void> selectRegion();
    [[nodiscard]] QCoro::Task<void> manageTerms();
    [[nodiscard]] QCoro::Task<void> selectResume();
    [[nodiscard]] QCoro::Task<void> selectLanguage();
    [[nodiscard]] QCoro::Task<void> selectTranslation();
    [[nodiscard]] QCoro::Task<void> requestMicrophonePermission();
    [[nodiscard]] QCoro::Task<void> scanPairingCode();
    [[nodiscard]] QCoro::Task<void> readMicrophonePermission();
    [[nodiscard]] QCoro::Task<void> openPermissionSettings();

    CopilotViewModel& m_viewModel;
    Services m_services;
    bool m_usesExpandedContent = true;
    AnswerPromptDialogs* m_answerPrompts;
};

} // namespace vantoro
