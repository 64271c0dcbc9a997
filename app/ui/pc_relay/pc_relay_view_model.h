#pragma once

#include "platform/pc_relay/pc_relay_purpose.h"
#include "platform/pc_relay/pc_relay_server_endpoint.h"
#include "ui/interview/copilot_audio_preflight.h"
#include "ui/pc_relay/pairing_clipboard.h"
#include "ui/pc_relay/pc_relay_screen_texts.h"
#include "ui/pc_relay/pc_relay_view_state.h"
#include "utils/generation.h"
#include "utils/result.h"
#include "utils/stream.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace vantoro {

class Clock;
class DesktopAudioCaptureClient;
class DesktopPcRelayService;
class NotificationManager;
class PageNavigator;
class PairingCountdown;

// Drives the desktop relay screen: starts and stops the relay for one purpose, follows the
// paired phone, and shows the pairing code only until a phone has used it.
class PcRelayViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The relay route makes it")
    Q_PROPERTY(bool writtenTest READ writtenTest CONSTANT)
    Q_PROPERTY(vantoro::PcRelayScreenTexts texts READ texts CONSTANT)
    Q_PROPERTY(vantoro::PairingCountdown* countdown READ countdown CONSTANT)
    Q_PROPERTY(int state READ state NOTIFY changed)
    Q_PROPERTY(bool hasEndpoint READ hasEndpoint NOTIFY changed)
    Q_PROPERTY(QString pairingAddress READ pairingAddress NOTIFY changed)
    Q_PROPERTY(QString redactedPairingAddress READ redactedPairingAddress NOTIFY changed)
    Q_PROPERTY(bool clientConnected READ clientConnected NOTIFY changed)
    Q_PROPERTY(bool requiresSecurePairingRefresh READ requiresSecurePairingRefresh NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY changed)
    Q_PROPERTY(int statusTone READ statusTone NOTIFY changed)
    Q_PROPERTY(QString statusIcon READ statusIcon NOTIFY changed)
    Q_PROPERTY(bool actionStops READ actionStops NOTIFY changed)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY changed)
    Q_PROPERTY(bool actionEnabled READ actionEnabled NOTIFY changed)
    Q_PROPERTY(bool actionBusy READ actionBusy NOTIFY changed)
    Q_PROPERTY(bool canPreflightScreenshot READ canPreflightScreenshot NOTIFY changed)
    Q_PROPERTY(bool screenshotPermissionBusy READ screenshotPermissionBusy NOTIFY changed)
    Q_PROPERTY(bool screenshotPermissionGranted READ screenshotPermissionGranted NOTIFY changed)
    Q_PROPERTY(QString screenshotPermissionWord READ screenshotPermissionWord NOTIFY changed)
    Q_PROPERTY(int screenshotPermissionTone READ screenshotPermissionTone NOTIFY changed)
    Q_PROPERTY(QString screenshotPermissionMessage READ screenshotPermissionMessage NOTIFY changed)
    Q_PROPERTY(bool canPreflightAudio READ canPreflightAudio NOTIFY changed)
    Q_PROPERTY(vantoro::CopilotAudioPreflight* audioCheck READ audioCheck CONSTANT)
    Q_PROPERTY(bool audioChecking READ audioChecking NOTIFY changed)

public:
    static inline const QString kPermissionMissing = u"需要允许屏幕录制权限，电脑才能把笔试截图发送到手机。"_qs;
    static inline const QString kPermissionRefused = u"需要允许屏幕录制权限后才能启动笔试截图转发。"_qs;

    struct Services {
        Clock& clock;
        NotificationManager& notifications;
        PageNavigator& navigator;
    };

    // The clock and the notifications must outlive the view model. `audioCapture` is the client
    // the service's audio source uses: two listeners on one host channel take each other's events.
    PcRelayViewModel(std::shared_ptr<DesktopPcRelayService> service,
                     std::shared_ptr<DesktopAudioCaptureClient> audioCapture, PcRelayPurpose purpose,
                     Services services, QObject* parent = nullptr);
    ~PcRelayViewModel() override;

    [[nodiscard]] QCoro::Task<void> start();
    [[nodiscard]] QCoro::Task<void> stop();
    // Stops and starts again for a new token and expiry.
    [[nodiscard]] QCoro::Task<void> refreshSecurePairing();
    [[nodiscard]] QCoro::Task<Result<void>> checkScreenshotPermissions();
    [[nodiscard]] QCoro::Task<Result<void>> requestScreenshotPermissions();
    // The audio check runs in interview mode only, and only while the relay is not.
    [[nodiscard]] QCoro::Task<Result<void>> checkAudioPermissions();
    [[nodiscard]] QCoro::Task<Result<void>> requestAudioPermissions();
    [[nodiscard]] QCoro::Task<Result<void>> startAudioCheck();
    // Returns once the host has stopped the check's capture.
    [[nodiscard]] QCoro::Task<void> stopAudioCheck();
    // Stops the relay without waiting and ends every notification.
    void dispose();

    // The screen's controls. `opened` reads the permissions the relay needs.
    Q_INVOKABLE void opened();
    Q_INVOKABLE void toggle();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void askScreenshotPermission();
    Q_INVOKABLE void askAudioPermissions();
    Q_INVOKABLE void checkAudio();
    Q_INVOKABLE void copyPairingAddress();
    Q_INVOKABLE void goBack();

    [[nodiscard]] bool writtenTest() const { return m_purpose == PcRelayPurpose::writtenTest; }
    [[nodiscard]] const PcRelayScreenTexts& texts() const { return m_texts; }
    [[nodiscard]] PairingCountdown* countdown() const { return m_countdown; }
    [[nodiscard]] int state() const { return m_state; }
    [[nodiscard]] const std::optional<PcRelayServerEndpoint>& endpoint() const { return m_endpoint; }
    [[nodiscard]] bool hasEndpoint() const { return m_endpoint.has_value(); }
    [[nodiscard]] QString pairingAddress() const;
    [[nodiscard]] QString redactedPairingAddress() const;
    [[nodiscard]] bool clientConnected() const { return m_clientConnected; }
    [[nodiscard]] bool requiresSecurePairingRefresh() const { return m_hadSecureClient && !m_clientConnected; }
    [[nodiscard]] const QString& message() const { return m_message; }
    [[nodiscard]] QString statusLabel() const;
    [[nodiscard]] int statusTone() const;
    [[nodiscard]] QString statusIcon() const;
    [[nodiscard]] bool actionStops() const { return m_state == PcRelayViewState::Running; }
    [[nodiscard]] QString actionLabel() const;
    [[nodiscard]] bool actionEnabled() const;
    [[nodiscard]] bool actionBusy() const { return m_state == PcRelayViewState::Starting; }
    [[nodiscard]] bool canPreflightScreenshot() const;
    [[nodiscard]] bool screenshotPermissionChecked() const { return m_permissionChecked; }
    [[nodiscard]] bool screenshotPermissionBusy() const { return m_permissionBusy; }
    [[nodiscard]] bool screenshotPermissionGranted() const { return m_permissionGranted; }
    [[nodiscard]] QString screenshotPermissionWord() const;
    [[nodiscard]] int screenshotPermissionTone() const;
    [[nodiscard]] QString screenshotPermissionMessage() const { return m_permissionMessage.value_or(QString()); }
    [[nodiscard]] bool canPreflightAudio() const;
    // The interview relay's audio check; the screen reads it directly.
    [[nodiscard]] CopilotAudioPreflight* audioCheck() const { return m_audioCheck; }
    // A check that is still starting already counts as listening.
    [[nodiscard]] bool audioChecking() const;
    [[nodiscard]] bool disposed() const { return m_disposed; }

signals:
    void changed();

private:
    [[nodiscard]] QCoro::Task<Result<void>> screenshotPermission(bool request);
    void listenToService();
    void onClientConnected(bool connected);
    void clearRun();
    void notify();

    std::shared_ptr<DesktopPcRelayService> m_service;
    PcRelayPurpose m_purpose;
    NotificationManager* m_notifications;
    // The page may outlive the router while it closes.
    QPointer<PageNavigator> m_navigator;
    PcRelayScreenTexts m_texts;
    PairingCountdown* m_countdown;
    PairingClipboard m_clipboard;
    CopilotAudioPreflight* m_audioCheck;
    StreamSubscription m_connection;
    StreamSubscription m_screenshots;
    Generation m_startGeneration;
    Generation m_permissionGeneration;
    PcRelayViewState::Value m_state = PcRelayViewState::Idle;
    std::optional<PcRelayServerEndpoint> m_endpoint;
    bool m_clientConnected = false;
    // A phone paired during this run; its code is spent.
    bool m_hadSecureClient = false;
    QString m_message;
    bool m_permissionChecked = false;
    bool m_permissionGranted = false;
    bool m_permissionBusy = false;
    std::optional<QString> m_permissionMessage;
    bool m_disposed = false;
};

} // namespace vantoro
