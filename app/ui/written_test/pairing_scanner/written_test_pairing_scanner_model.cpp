/*
 * Drives the scanner page from permission to result: a permission check picks the phase, a grant
 * schedules a camera start, and a valid code or a pasted address stops the camera and pops the
 * page. The waiting steps are coroutines that may resume after the page has closed or the app has
 * left the front, so they hold a QPointer to the model or copies of the shared services. Two
 * generation counters mark outdated permission checks and camera starts. m_completing and
 * m_cancelling are never cleared once set, so whichever comes first decides the page's result.
 */
#include "ui/written_test/pairing_scanner/written_test_pairing_scanner_model.h"

#include "ui/written_test/pairing_scanner/pairing_address_dialog_model.h"
#include "utils/detached.h"
#include "utils/dialog_presenter.h"
#include "utils/page_navigator.h"

#include <QGuiApplication>
#include <QTimer>

namespace vantoro {

// m_navigator is initialised from m_services, so the header must keep m_services declared first.
// It is a QPointer because closeWith pops later, when the navigator may be gone.
WrittenTestPairingScannerModel::WrittenTestPairingScannerModel(PcRelayPurpose purpose, Services services,
                                                               QObject* parent)
    : QObject(parent)
    , m_purpose(purpose)
    , m_services(std::move(services))
    , m_navigator(&m_services.navigator)
{
    connect(m_services.controller.get(), &WrittenTestQrScannerController::detected, this,
            &WrittenTestPairingScannerModel::handleDetected);
    connect(m_services.controller.get(), &WrittenTestQrScannerController::failed, this, [this](auto failure) {
        // After the current frame, as the camera view reports it.
        QTimer::singleShot(0, this, [this, failure] { handleScannerFailure(failure); });
    });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            &WrittenTestPairingScannerModel::setApplicationState);
    runDetached(this, checkPermission(true));
}

WrittenTestPairingScannerModel::~WrittenTestPairingScannerModel()
{
    // Checks and starts in flight give up; a start still running stops the camera itself
    // when it ends.
    m_permissionOperation.invalidate();
    m_cameraOperation.invalidate();
    m_services.controller->stop();
}

bool WrittenTestPairingScannerModel::scannerViewShown() const
{
    // Completing still counts, so the view stays up while the camera stops and the page waits to
    // be popped.
    return m_phase == Starting || m_phase == Active || m_phase == Completing;
}

bool WrittenTestPairingScannerModel::preparing() const
{
    return m_phase == CheckingPermission || m_phase == RequestingPermission;
}

QString WrittenTestPairingScannerModel::stateTitle() const
{
    switch (m_phase) {
    case Unavailable:
        //% "Camera unavailable"
        return qtTrId("pairing_scanner_unavailable_title");
    case Denied:
    case Blocked:
        //% "Allow camera access"
        return qtTrId("pairing_scanner_permission_title");
    default:
        //% "Preparing scanner…"
        return qtTrId("pairing_scanner_preparing_title");
    }
}

QString WrittenTestPairingScannerModel::stateBody() const
{
    switch (m_phase) {
    case Unavailable:
        //% "No camera was found, or the camera could not start. You can still paste the pairing address."
        return qtTrId("pairing_scanner_unavailable_body");
    case Blocked:
        //% "Camera access is turned off. Allow camera access for Vantoro in system settings, or paste the pairing
        //address."
        return qtTrId("pairing_scanner_blocked_body");
    case Denied:
        //% "Camera access is required to scan. You can grant access again or paste the pairing address."
        return qtTrId("pairing_scanner_denied_body");
    default:
        //% "Vantoro only uses the camera to recognize the pairing QR code shown on your computer."
        return qtTrId("pairing_scanner_preparing_body");
    }
}

QString WrittenTestPairingScannerModel::primaryActionText() const
{
    //% "Open system settings"
    return m_phase == Blocked ? qtTrId("pairing_scanner_open_settings")
                              //% "Try again"
                              : qtTrId("pairing_scanner_try_again");
}

QString WrittenTestPairingScannerModel::primaryActionIcon() const
{
    return m_phase == Blocked ? u"settings"_qs : u"refresh"_qs;
}

QString WrittenTestPairingScannerModel::invalidCodeText() const
{
    if (m_purpose == PcRelayPurpose::interview)
        //% "This is not a valid Vantoro interview relay pairing QR code"
        return qtTrId("pairing_scanner_invalid_interview_code");
    //% "This is not a valid Vantoro written-test pairing QR code"
    return qtTrId("pairing_scanner_invalid_written_test_code");
}

QString WrittenTestPairingScannerModel::torchTooltip() const
{
    //% "Turn flashlight off"
    return m_torchOn ? qtTrId("pairing_scanner_torch_off")
                     //% "Turn flashlight on"
                     : qtTrId("pairing_scanner_torch_on");
}

// Emits even when the phase stays the same. The phase and the flags share one signal, so a flag
// set just before this call is published with it, as startCamera does with m_privacyShield.
void WrittenTestPairingScannerModel::setPhase(Phase phase)
{
    m_phase = phase;
    emit changed();
}

bool WrittenTestPairingScannerModel::permissionCheckIsCurrent(quint64 operation) const
{
    return m_permissionOperation.isCurrent(operation) && !m_completing && !m_cancelling;
}

// With `request`, the progress phase is shown and a plain denial leads to asking the user; without
// it the status is only read, and the old phase stays until the answer is in. Each call takes a
// new number, so of two overlapping checks only the later one is applied.
QCoro::Task<void> WrittenTestPairingScannerModel::checkPermission(bool request)
{
    const QPointer<WrittenTestPairingScannerModel> self(this);
    const std::shared_ptr<WrittenTestCameraPermissionGateway> gateway = m_services.gateway;
    const quint64 operation = m_permissionOperation.next();
    if (request)
        setPhase(CheckingPermission);
    Result<WrittenTestCameraPermission> permission = co_await gateway->status();
    if (!self || !permissionCheckIsCurrent(operation))
        co_return;
    // Only `denied` leads to a question; a permanent denial or a restriction goes straight to
    // applyPermission and ends as Blocked.
    if (permission.ok() && permission.value() == WrittenTestCameraPermission::denied && request) {
        setPhase(RequestingPermission);
        permission = co_await gateway->request();
        if (!self || !permissionCheckIsCurrent(operation))
            co_return;
    }
    // The remembered grant is dropped as well, so neither startCamera nor the return from the
    // paste dialog goes by it.
    if (permission.error()) {
        m_permission.reset();
        setPhase(Unavailable);
        co_return;
    }
    applyPermission(permission.value());
}

void WrittenTestPairingScannerModel::applyPermission(WrittenTestCameraPermission permission)
{
    m_permission = permission;
    switch (permission) {
    case WrittenTestCameraPermission::permanentlyDenied:
    case WrittenTestCameraPermission::restricted:
        setPhase(Blocked);
        break;
    case WrittenTestCameraPermission::denied:
        setPhase(Denied);
        break;
    case WrittenTestCameraPermission::granted:
        m_invalidCodeShown = false;
        setPhase(Starting);
        scheduleCameraStart();
        break;
    }
}

// The last four conditions keep it to one start at a time: none scheduled, starting, running or
// still ending. The permission is not tested here but in startCamera.
bool WrittenTestPairingScannerModel::mayStartCamera() const
{
    return m_appActive && !m_pasteDialogOpen && !m_completing && !m_cancelling && !m_startScheduled && !m_cameraStarting
        && !m_cameraRunning && !m_pendingStart;
}

// Several calls in one turn of the event loop become one start: the first sets m_startScheduled
// and the others return. The conditions are tested again when the timer fires, since a dialog may
// have opened or the app left the front by then.
void WrittenTestPairingScannerModel::scheduleCameraStart()
{
    if (!mayStartCamera())
        return;
    m_startScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_startScheduled = false;
        if (!mayStartCamera())
            return;
        // Stored before the start runs, so that stopCamera can find it and a start that ends at
        // once does not leave m_pendingStart set, which would block later starts.
        const Completer<bool> ended;
        m_pendingStart = ended;
        runDetached(this, startCamera(ended), [this] {
            m_pendingStart.reset();
            // A start that gave up is tried again.
            if (m_appActive && m_phase == Starting && !m_cancelling)
                scheduleCameraStart();
        });
    });
}

QCoro::Task<void> WrittenTestPairingScannerModel::startCamera(Completer<bool> ended)
{
    // Whoever waits for this start to stop the camera again resumes however it ends, even
    // when the screen is gone.
    struct EndsStart {
        Completer<bool> ended;
        ~EndsStart() { ended.complete(true); }
    } const endsStart{std::move(ended)};
    if (!m_appActive || m_permission != WrittenTestCameraPermission::granted || m_pasteDialogOpen || m_completing
        || m_cancelling || m_cameraStarting || m_cameraRunning) {
        co_return;
    }
    const QPointer<WrittenTestPairingScannerModel> self(this);
    // The copy keeps the controller alive across the wait, so a camera that comes up after the
    // page has gone can still be stopped.
    const std::shared_ptr<WrittenTestQrScannerController> controller = m_services.controller;
    const quint64 operation = m_cameraOperation.next();
    m_cameraStarting = true;
    const std::optional<WrittenTestScannerFailure> failure = co_await controller->start();
    if (!self) {
        controller->stop();
        co_return;
    }
    m_cameraStarting = false;
    if (failure) {
        handleScannerFailure(*failure);
        co_return;
    }
    // A stop during the wait has made `operation` outdated. Say the app leaves the front while the
    // camera opens: stopCamera invalidates the number, the start then succeeds, and the camera is
    // stopped here without the phase becoming Active. If the phase is still Starting and the app
    // is in front, the follow-up in scheduleCameraStart tries again.
    if (!m_cameraOperation.isCurrent(operation) || !m_appActive || m_pasteDialogOpen || m_completing || m_cancelling) {
        controller->stop();
        emit changed();
        co_return;
    }
    m_cameraRunning = true;
    m_privacyShield = false;
    setPhase(Active);
}

// With a start in flight the controller is stopped twice: at once, and again after that start has
// ended, in case it brought the camera up. The phase is left alone, so it can stay Active with the
// camera off; that is why handleDetected tests m_cameraRunning too.
QCoro::Task<void> WrittenTestPairingScannerModel::stopCamera()
{
    const std::shared_ptr<WrittenTestQrScannerController> controller = m_services.controller;
    m_cameraOperation.invalidate();
    m_cameraRunning = false;
    m_torchOn = false;
    // Also publishes the privacy shield that cancel and setApplicationState raise just before.
    emit changed();
    controller->stop();
    if (m_pendingStart) {
        // A copy, because m_pendingStart is reset when the start ends. No member is used after the
        // wait, as the model may be gone by then.
        const Completer<bool> ended = *m_pendingStart;
        co_await ended.future();
        controller->stop();
    }
}

void WrittenTestPairingScannerModel::handleScannerFailure(WrittenTestScannerFailure failure)
{
    if (m_completing || m_cancelling)
        return;
    m_cameraRunning = false;
    // Reads the status again without asking, to tell a plain denial from a permanent one.
    if (failure == WrittenTestScannerFailure::permissionDenied)
        runDetached(this, checkPermission(false));
    else
        setPhase(Unavailable);
}

void WrittenTestPairingScannerModel::handleDetected(const QStringList& texts)
{
    for (const QString& text : texts) {
        // A frame read just before the camera stopped counts no more.
        if (m_phase != Active || !m_cameraRunning || m_completing || m_cancelling || m_pasteDialogOpen)
            return;
        const Result<QString> address = readPairingAddress(m_services.reader, text, m_purpose);
        if (address.ok()) {
            // complete sets m_completing before its first wait, so the test at the top of the loop
            // returns on the next text. Of three texts, bad, good and other, the first shows the
            // hint, the second completes and the third is never read.
            runDetached(this, complete(address.value()));
        } else if (!m_invalidCodeShown) {
            m_invalidCodeShown = true;
            emit changed();
        }
    }
}

// The address is taken by value because the caller's own may be gone while this waits.
QCoro::Task<void> WrittenTestPairingScannerModel::complete(QString address)
{
    if (m_completing || m_cancelling)
        co_return;
    m_completing = true;
    setPhase(Completing);
    const QPointer<WrittenTestPairingScannerModel> self(this);
    co_await stopCamera();
    if (self)
        closeWith(address);
}

void WrittenTestPairingScannerModel::cancel()
{
    if (m_completing || m_cancelling)
        return;
    m_cancelling = true;
    m_privacyShield = true;
    // The page closes only after the camera has stopped, and an invalid QVariant as the result
    // tells leaving apart from an address.
    runDetached(this, stopCamera(), [this] { closeWith({}); });
}

void WrittenTestPairingScannerModel::closeWith(const QVariant& result)
{
    // After the frame that drew the last state.
    QTimer::singleShot(0, this, [navigator = m_navigator, result] {
        if (navigator)
            navigator->pop(result);
    });
}

void WrittenTestPairingScannerModel::showPasteFallback()
{
    if (m_pasteDialogOpen || m_completing || m_cancelling)
        return;
    runDetached(this, pasteFallback());
}

QCoro::Task<void> WrittenTestPairingScannerModel::pasteFallback()
{
    // Set before the camera is stopped, so no start slips in during the wait or behind the dialog,
    // and further calls of showPasteFallback return early.
    m_pasteDialogOpen = true;
    const bool wasScanning = m_phase == Active || m_phase == Starting;
    const QPointer<WrittenTestPairingScannerModel> self(this);
    DialogPresenter& dialogs = m_services.dialogs;
    co_await stopCamera();
    // The dialog's model lives in this frame, which outlives the dialog even if the screen goes.
    const auto dialogModel = std::make_unique<PairingAddressDialogModel>(m_purpose, m_services.reader);
    DialogRoute route{.dialog = QUrl(u"qrc:/qt/qml/Vantoro/ui/written_test/pairing_scanner/PairingAddressDialog.qml"_qs),
                      .viewModel = dialogModel.get()};
    const QVariant address = co_await dialogs.showDialog(route);
    if (!self)
        co_return;
    m_pasteDialogOpen = false;
    // Anything but a non-empty string counts as a dismissed dialog.
    if (address.typeId() == QMetaType::QString && !address.toString().isEmpty()) {
        co_await complete(address.toString());
        co_return;
    }
    // With the app out of front nothing restarts here; setApplicationState checks the permission
    // on return, and a grant starts the camera.
    if (wasScanning && m_permission == WrittenTestCameraPermission::granted && m_appActive) {
        setPhase(Starting);
        scheduleCameraStart();
    }
    emit changed();
}

void WrittenTestPairingScannerModel::runPrimaryAction()
{
    if (m_phase == Blocked)
        runDetached(this, openSettings());
    else
        runDetached(this, checkPermission(true));
}

QCoro::Task<void> WrittenTestPairingScannerModel::openSettings()
{
    const QPointer<WrittenTestPairingScannerModel> self(this);
    const std::shared_ptr<WrittenTestCameraPermissionGateway> gateway = m_services.gateway;
    const Result<void> opened = co_await gateway->openSettings();
    if (!self)
        co_return;
    if (opened.error() && !m_completing && !m_cancelling) {
        m_permission.reset();
        setPhase(Unavailable);
    }
    // An app still in front gets no state change to trigger a new check, so it is made here;
    // otherwise setApplicationState makes it on return.
    if (m_appActive)
        co_await checkPermission(false);
}

void WrittenTestPairingScannerModel::toggleTorch()
{
    if (m_phase != Active)
        return;
    m_services.controller->toggleTorch();
    // The controller's toggle returns nothing, so m_torchOn is flipped alongside it; stopCamera
    // sets it back to off.
    m_torchOn = !m_torchOn;
    emit changed();
}

void WrittenTestPairingScannerModel::attachPreview(QObject* videoOutput)
{
    m_services.controller->attachPreview(videoOutput);
}

void WrittenTestPairingScannerModel::setApplicationState(Qt::ApplicationState state)
{
    // Inactive, hidden and suspended all count as not in front, so passing from one to another
    // does nothing more.
    const bool active = state == Qt::ApplicationActive;
    if (active == m_appActive)
        return;
    m_appActive = active;
    if (active) {
        runDetached(this, checkPermission(false));
        return;
    }
    // Stays raised after the return to the front until startCamera succeeds.
    m_privacyShield = true;
    runDetached(this, stopCamera());
}

} // namespace vantoro
