#pragma once

#include "ui/written_test/pairing_scanner/pairing_address_reader.h"
#include "ui/written_test/pairing_scanner/written_test_camera_permission_gateway.h"
#include "ui/written_test/pairing_scanner/written_test_qr_scanner_controller.h"
#include "utils/completer.h"
#include "utils/generation.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace vantoro {

class DialogPresenter;
class PageNavigator;

// The pairing scanner: asks for the camera, runs it only while the app is in front and no
// dialog covers it, and closes with the canonical address of the first code of its purpose,
// or with nothing when the user leaves. The camera is always stopped before the page goes.
class WrittenTestPairingScannerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scanner route makes it")
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    Q_PROPERTY(bool scannerViewShown READ scannerViewShown NOTIFY changed)
    Q_PROPERTY(bool preparing READ preparing NOTIFY changed)
    Q_PROPERTY(QString stateTitle READ stateTitle NOTIFY changed)
    Q_PROPERTY(QString stateBody READ stateBody NOTIFY changed)
    Q_PROPERTY(QString primaryActionText READ primaryActionText NOTIFY changed)
    Q_PROPERTY(QString primaryActionIcon READ primaryActionIcon NOTIFY changed)
    Q_PROPERTY(QString invalidCodeText READ invalidCodeText CONSTANT)
    Q_PROPERTY(QString torchTooltip READ torchTooltip NOTIFY changed)
    Q_PROPERTY(bool invalidCodeShown READ invalidCodeShown NOTIFY changed)
    Q_PROPERTY(bool privacyShield READ privacyShield NOTIFY changed)
    Q_PROPERTY(bool torchOn READ torchOn NOTIFY changed)
    Q_PROPERTY(bool torchEnabled READ torchEnabled NOTIFY changed)
    Q_PROPERTY(bool pasteEnabled READ pasteEnabled NOTIFY changed)

public:
    enum Phase { CheckingPermission, RequestingPermission, Denied, Blocked, Starting, Active, Unavailable, Completing };
    Q_ENUM(Phase)

    struct Services {
        PairingAddressReader reader;
        std::shared_ptr<WrittenTestCameraPermissionGateway> gateway;
        std::shared_ptr<WrittenTestQrScannerController> controller;
        PageNavigator& navigator;
        DialogPresenter& dialogs;
    };

    // Starts a permission check that may ask the user.
    WrittenTestPairingScannerModel(PcRelayPurpose purpose, Services services, QObject* parent = nullptr);
    ~WrittenTestPairingScannerModel() override;
    WrittenTestPairingScannerModel(const WrittenTestPairingScannerModel&) = delete;
    WrittenTestPairingScannerModel& operator=(const WrittenTestPairingScannerModel&) = delete;
    WrittenTestPairingScannerModel(WrittenTestPairingScannerModel&&) = delete;
    WrittenTestPairingScannerModel& operator=(WrittenTestPairingScannerModel&&) = delete;

    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] bool scannerViewShown() const;
    [[nodiscard]] bool preparing() const;
    [[nodiscard]] QString stateTitle() const;
    [[nodiscard]] QString stateBody() const;
    [[nodiscard]] QString primaryActionText() const;
    [[nodiscard]] QString primaryActionIcon() const;
    [[nodiscard]] QString invalidCodeText() const;
    [[nodiscard]] QString torchTooltip() const;
    [[nodiscard]] bool invalidCodeShown() const { return m_invalidCodeShown; }
    [[nodiscard]] bool privacyShield() const { return m_privacyShield; }
    [[nodiscard]] bool torchOn() const { return m_torchOn; }
    [[nodiscard]] bool torchEnabled() const { return m_phase == Active; }
    [[nodiscard]] bool pasteEnabled() const { return !m_completing; }

    // Opens the system settings when blocked, else checks the permission again, asking.
    Q_INVOKABLE void runPrimaryAction();
    Q_INVOKABLE void showPasteFallback();
    Q_INVOKABLE void toggleTorch();
    // The close button, the back arrow and every back key or gesture.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void attachPreview(QObject* videoOutput);
    // Leaving the foreground covers and stops the camera; returning reads the permission again.
    void setApplicationState(Qt::ApplicationState state);

signals:
    void changed();

private:
    [[nodiscard]] QCoro::Task<void> checkPermission(bool request);
    void applyPermission(WrittenTestCameraPermission permission);
    [[nodiscard]] bool permissionCheckIsCurrent(quint64 operation) const;
    [[nodiscard]] bool mayStartCamera() const;
    void scheduleCameraStart();
    [[nodiscard]] QCoro::Task<void> startCamera(Completer<bool> ended);
    [[nodiscard]] QCoro::Task<void> stopCamera();
    void handleScannerFailure(WrittenTestScannerFailure failure);
    void handleDetected(const QStringList& texts);
    [[nodiscard]] QCoro::Task<void> complete(QString address);
    [[nodiscard]] QCoro::Task<void> pasteFallback();
    [[nodiscard]] QCoro::Task<void> openSettings();
    void closeWith(const QVariant& result);
    void setPhase(Phase phase);

    PcRelayPurpose m_purpose;
    Services m_services;
    QPointer<PageNavigator> m_navigator;

    Phase m_phase = CheckingPermission;
    std::optional<WrittenTestCameraPermission> m_permission;
    bool m_appActive = true;
    bool m_startScheduled = false;
    bool m_cameraStarting = false;
    bool m_cameraRunning = false;
    // Completes when the start in flight ends.
    std::optional<Completer<bool>> m_pendingStart;
    bool m_pasteDialogOpen = false;
    bool m_completing = false;
    bool m_cancelling = false;
    bool m_privacyShield = false;
    bool m_invalidCodeShown = false;
    bool m_torchOn = false;
    Generation m_permissionOperation;
    Generation m_cameraOperation;
};

} // namespace vantoro
