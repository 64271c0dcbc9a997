/*
 * Reads QR codes from the camera's frames and reports those that newly come into view. Frames
 * arrive in read(), are decoded on a reader thread, and the texts return through a queued call to
 * report(). The flags and the set of texts in view are touched only on the controller's own
 * thread, so they need no lock. The camera is created by the first start() that finds one and is
 * kept for later starts.
 */
#include "ui/written_test/pairing_scanner/camera_qr_scanner_controller.h"

#include "ui/written_test/pairing_scanner/qr_code_decoder.h"

#include <QMediaDevices>

namespace vantoro {

CameraQrScannerController::CameraQrScannerController(QObject* parent)
    : WrittenTestQrScannerController(parent)
{
    // Functions invoked on m_reader run in the thread it lives in, which is what moves the
    // decoding there.
    m_reader.moveToThread(&m_readerThread);
    m_readerThread.start();
}

CameraQrScannerController::~CameraQrScannerController()
{
    // No read may post back into a controller that is going.
    m_readerThread.quit();
    // Blocks until a decode in progress has finished, because that decode still uses this object.
    m_readerThread.wait();
}

QCoro::Task<std::optional<WrittenTestScannerFailure>> CameraQrScannerController::start()
{
    // Each start may report one camera failure again and forgets the codes seen before, so a code
    // still in front of the camera is detected anew.
    m_failureReported = false;
    m_inView.clear();
    if (!m_camera) {
        const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
        if (cameras.isEmpty())
            co_return WrittenTestScannerFailure::unavailable;
        QCameraDevice chosen = QMediaDevices::defaultVideoInput();
        // The last back-facing camera wins; without one the default input stays chosen.
        for (const QCameraDevice& camera : cameras) {
            if (camera.position() == QCameraDevice::BackFace)
                chosen = camera;
        }
        m_camera = std::make_unique<QCamera>(chosen);
        connect(m_camera.get(), &QCamera::errorOccurred, this, [this] {
            if (m_failureReported)
                return;
            m_failureReported = true;
            emit failed(WrittenTestScannerFailure::unavailable);
        });
        m_session.setCamera(m_camera.get());
        showFrames();
    }
    m_camera->start();
    if (m_camera->error() != QCamera::NoError)
        co_return WrittenTestScannerFailure::unavailable;
    m_running = true;
    co_return std::nullopt;
}

void CameraQrScannerController::stop()
{
    m_running = false;
    if (m_camera)
        m_camera->stop();
}

void CameraQrScannerController::toggleTorch()
{
    if (!m_camera)
        return;
    const QCamera::TorchMode next = m_camera->torchMode() == QCamera::TorchOn ? QCamera::TorchOff : QCamera::TorchOn;
    // On a camera without a torch, or without the wanted mode, the toggle does nothing.
    if (m_camera->isTorchModeSupported(next))
        m_camera->setTorchMode(next);
}

void CameraQrScannerController::attachPreview(QObject* videoOutput)
{
    // The view may come before the camera; it is remembered, and start() connects it once the
    // camera exists.
    m_preview = videoOutput;
    if (m_camera)
        showFrames();
}

void CameraQrScannerController::showFrames()
{
    // The media pipeline is built only once a camera exists; frames are read even
    // without a view.
    if (m_preview)
        m_session.setVideoOutput(m_preview.data());
    else
        m_session.setVideoSink(&m_ownSink);
    // This runs again whenever a view is attached, perhaps with the same sink. Without the unique
    // connection each frame would then call read() more than once.
    if (QVideoSink* sink = m_session.videoSink())
        connect(sink, &QVideoSink::videoFrameChanged, this, &CameraQrScannerController::read, Qt::UniqueConnection);
}

void CameraQrScannerController::read(const QVideoFrame& frame)
{
    // Only one frame is decoded at a time, and frames that arrive meanwhile are dropped, so slow
    // decoding cannot build up a queue.
    if (!m_running || m_reading || !frame.isValid())
        return;
    m_reading = true;
    // Even the conversion to an image stays off the UI thread.
    QMetaObject::invokeMethod(&m_reader, [this, frame] {
        const QStringList texts = decodeQrCodes(frame.toImage());
        QMetaObject::invokeMethod(
            this, [this, texts] { report(texts); }, Qt::QueuedConnection);
    });
}

void CameraQrScannerController::report(const QStringList& texts)
{
    // Cleared before the running check: if a stop during a decode left it set, no frame would be
    // read after the next start.
    m_reading = false;
    if (!m_running)
        return;
    QStringList fresh;
    for (const QString& text : texts) {
        if (!m_inView.contains(text))
            fresh.append(text);
    }
    // The set is replaced, not extended, so a code counts as new again once a read has missed it.
    // Reads of A, then A and B, then nothing, then A report A, B, nothing and A.
    m_inView = QSet<QString>(texts.begin(), texts.end());
    if (!fresh.isEmpty())
        emit detected(fresh);
}

} // namespace vantoro
