#pragma once

#include "ui/interview/settings/interview_settings_rules.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>
#include <QVariantMap>

namespace vantoro {

class CopilotAudioPreflight;
class CopilotViewModel;
class InterviewStartFlow;
class NotificationManager;

// What the interview settings screen shows, read from the route's view model at each change,
// and the handlers its rows run. Rows reach QML as maps with "caption", "actionLabel",
// "actionEnabled" and "help"; readiness rows with "label", "value" and "ready".
class InterviewSettingsScreenModel final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The interview settings route makes it")
    Q_PROPERTY(QVariantMap resumeRow READ resumeRow NOTIFY changed)
    Q_PROPERTY(QVariantMap jdRow READ jdRow NOTIFY changed)
    Q_PROPERTY(bool jdAttached READ jdAttached NOTIFY changed)
    Q_PROPERTY(QString speechLanguageName READ speechLanguageName NOTIFY changed)
    Q_PROPERTY(QVariantMap termsRow READ termsRow NOTIFY changed)
    Q_PROPERTY(QStringList termChips READ termChips NOTIFY changed)
    Q_PROPERTY(QVariantMap tierRow READ tierRow NOTIFY changed)
    Q_PROPERTY(bool knowledgeBaseEnabled READ knowledgeBaseEnabled NOTIFY changed)
    Q_PROPERTY(QString answerPromptName READ answerPromptName NOTIFY changed)
    Q_PROPERTY(QString translationName READ translationName NOTIFY changed)
    Q_PROPERTY(int silenceTimeout READ silenceTimeout NOTIFY changed)
    Q_PROPERTY(QString regionName READ regionName NOTIFY changed)
    Q_PROPERTY(bool regionAvailable READ regionAvailable NOTIFY changed)
    Q_PROPERTY(QVariantList readinessRows READ readinessRows NOTIFY changed)
    Q_PROPERTY(bool usesNativeAudioCapture READ usesNativeAudioCapture CONSTANT)
    Q_PROPERTY(vantoro::CopilotAudioPreflight* audioPreflight READ audioPreflight CONSTANT)
    Q_PROPERTY(bool advancedCapture READ advancedCapture NOTIFY changed)
    Q_PROPERTY(bool showsMicrophonePermissionCard READ showsMicrophonePermissionCard NOTIFY changed)
    Q_PROPERTY(bool showsRelayPairingCard READ showsRelayPairingCard NOTIFY changed)
    Q_PROPERTY(bool microphonePermissionGranted READ microphonePermissionGranted NOTIFY changed)
    Q_PROPERTY(bool relayPaired READ relayPaired NOTIFY changed)
    Q_PROPERTY(QString pairingError READ pairingError NOTIFY changed)
    Q_PROPERTY(bool startEnabled READ startEnabled NOTIFY changed)
    Q_PROPERTY(bool startRunning READ startRunning NOTIFY changed)

public:
    // The view model and the notifications outlive the model; `start` runs nothing without a flow.
    // With desktop capture the audio check starts as soon as the host allows it.
    InterviewSettingsScreenModel(CopilotViewModel& viewModel, NotificationManager& notifications,
                                 InterviewStartFlow* startFlow, QObject* parent = nullptr);

    [[nodiscard]] QVariantMap resumeRow() const;
    [[nodiscard]] QVariantMap jdRow() const;
    [[nodiscard]] bool jdAttached() const;
    [[nodiscard]] QString speechLanguageName() const;
    [[nodiscard]] QVariantMap termsRow() const;
    // The first three terms, then "+" and the number of the others.
    [[nodiscard]] QStringList termChips() const;
    [[nodiscard]] QVariantMap tierRow() const;
    [[nodiscard]] bool knowledgeBaseEnabled() const;
    [[nodiscard]] QString answerPromptName() const;
    [[nodiscard]] QString translationName() const;
    [[nodiscard]] int silenceTimeout() const;
    [[nodiscard]] QString regionName() const;
    [[nodiscard]] bool regionAvailable() const;
    [[nodiscard]] QVariantList readinessRows() const;
    [[nodiscard]] bool usesNativeAudioCapture() const;
    [[nodiscard]] CopilotAudioPreflight* audioPreflight() const;
    // The computer's sound besides the microphone.
    [[nodiscard]] bool advancedCapture() const;
    // Phone cards: its own microphone for one stream, the desktop's relay for two.
    [[nodiscard]] bool showsMicrophonePermissionCard() const;
    [[nodiscard]] bool showsRelayPairingCard() const;
    [[nodiscard]] bool microphonePermissionGranted() const;
    [[nodiscard]] bool relayPaired() const;
    [[nodiscard]] const QString& pairingError() const { return m_pairingError; }
    [[nodiscard]] bool startEnabled() const;
    [[nodiscard]] bool startRunning() const;

    // The resume row's button: a retry of the first page, or nothing when the screen opens a page.
    Q_INVOKABLE void retryResumes();
    Q_INVOKABLE void retryLoad();
    Q_INVOKABLE void clearJdAttachment();
    Q_INVOKABLE void setKnowledgeBaseEnabled(bool enabled);
    // A slider value; whole milliseconds are kept.
    Q_INVOKABLE void setSilenceTimeout(double milliseconds);
    Q_INVOKABLE void setAdvancedCapture(bool advanced);
    Q_INVOKABLE void startInterview();
    // A pasted interview pairing address, kept in memory only; an unreadable one says so and
    // keeps the last pairing.
    Q_INVOKABLE void setPairingAddress(const QString& address);
    // An address the scanner read: it replaces whatever the paste field holds.
    void applyScannedPairingAddress(const QString& address);

signals:
    void changed();
    void scannedPairingAddressApplied();

private:
    [[nodiscard]] ReadinessState readinessState() const;
    [[nodiscard]] QCoro::Task<void> prepareAudioCheck();
    // Shows the session's error once, titled by what it is, and clears it.
    void showSessionError();

    CopilotViewModel& m_viewModel;
    NotificationManager& m_notifications;
    QPointer<InterviewStartFlow> m_startFlow;
    QString m_pairingError;
};

} // namespace vantoro
