/*
 * Finds QR codes in camera frames while keeping the decoding off the controller's thread. A frame
 * from a watched sink goes to the reader thread, and its texts return by a queued call that emits
 * those the previously decoded frame did not have. m_running is checked at both ends, so texts
 * that arrive after a stop are dropped.
 */
#include "ui/pairing_scanner/camera_qr_scanner_controller.h"

#include "ui/pairing_scanner/qr_code_decoder.h"

#include <QMediaDevices>

namespace vantoro {

CameraQrScannerController::CameraQrScannerController(QObject* parent)
    : WrittenTestQrScannerController(parent)
{
    m_reader.moveToThread(&m_readerThread);
    m_readerThread.start();
    // Frames are read even before a view shows them.
    m_session.setVideoSink(&m_ownSink);
    watchFrames(&m_ownSink);
}

CameraQrScannerController::~CameraQrScannerController()
{
    // No read may post back into a controller that is going.
    m_readerThread.quit();
    m_readerThread.wait();
}

QCoro::Task<std::optional<WrittenTestScannerFailure>> CameraQrScannerController::start()
{
    // Clearing these lets a new error be reported, and a code still in front of the camera be
    // detected again, after a restart.
    m_failureReported = false;
    m_inView.clear();
    if (!m_camera) {
        const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
        if (cameras.isEmpty())
            co_return WrittenTestScannerFailure::unavailable;
        // The default is only the fallback: a back-facing camera replaces it, the last one listed
        // if there are several.
        QCameraDevice chosen = QMediaDevices::defaultVideoInput();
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
    if (m_camera->isTorchModeSupported(next))
        m_camera->setTorchMode(next);
}

void CameraQrScannerController::attachPreview(QObject* videoOutput)
{
    m_session.setVideoOutput(videoOutput);
    if (m_session.videoSink() != nullptr)
        watchFrames(m_session.videoSink());
}

void CameraQrScannerController::watchFrames(QVideoSink* sink)
{
    // The unique connection keeps a sink that is watched twice from delivering each frame twice.
    connect(sink, &QVideoSink::videoFrameChanged, this, &CameraQrScannerController::read, Qt::UniqueConnection);
}

void CameraQrScannerController::read(const QVideoFrame& frame)
{
    // Frames that arrive during a decode are dropped, not queued, so slow decoding builds up no
    // backlog.
    if (!m_running || m_reading || !frame.isValid())
        return;
    m_reading = true;
    // The capture converts the frame on the calling thread; only the decoding runs on the
    // reader's.
    QMetaObject::invokeMethod(&m_reader, [this, image = frame.toImage()] {
        const QStringList texts = decodeQrCodes(image);
        QMetaObject::invokeMethod(this, [this, texts] { report(texts); }, Qt::QueuedConnection);
    });
}

void CameraQrScannerController::report(const QStringList& texts)
{
    // Cleared before the running check: a stop during a decode would otherwise leave it set, and
    // no frame would be read after the next start.
    m_reading = false;
    if (!m_running)
        return;
    QStringList fresh;
    for (const QString& text : texts) {
        if (!m_inView.contains(text))
            fresh.append(text);
    }
    // Frames showing A, then A and B, then nothing, then A emit A, B, nothing and A.
    m_inView = QSet<QString>(texts.begin(), texts.end());
    if (!fresh.isEmpty())
        emit detected(fresh);
}

} // namespace vantoro
