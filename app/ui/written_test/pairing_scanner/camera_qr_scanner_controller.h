#pragma once

#include "ui/written_test/pairing_scanner/written_test_qr_scanner_controller.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QPointer>
#include <QSet>
#include <QThread>
#include <QVideoSink>

#include <memory>

namespace vantoro {

// The system's camera (the back one where there is a choice) reading QR codes: frames go
// to a worker thread one at a time, and a frame that arrives while one is read is skipped.
class CameraQrScannerController final : public WrittenTestQrScannerController {
    Q_OBJECT

public:
    explicit CameraQrScannerController(QObject* parent = nullptr);
    ~CameraQrScannerController() override;
    CameraQrScannerController(const CameraQrScannerController&) = delete;
    CameraQrScannerController& operator=(const CameraQrScannerController&) = delete;
    CameraQrScannerController(CameraQrScannerController&&) = delete;
    CameraQrScannerController& operator=(CameraQrScannerController&&) = delete;

    QCoro::Task<std::optional<WrittenTestScannerFailure>> start() override;
    void stop() override;
    void toggleTorch() override;
    void attachPreview(QObject* videoOutput) override;

private:
    void showFrames();
    void read(const QVideoFrame& frame);
    void report(const QStringList& texts);

    QMediaCaptureSession m_session;
    QVideoSink m_ownSink;
    QPointer<QObject> m_preview;
    std::unique_ptr<QCamera> m_camera;
    bool m_failureReported = false;
    bool m_reading = false;
    bool m_running = false;
    QSet<QString> m_inView;
    QThread m_readerThread;
    // Lives in the worker thread; the context its reads run in.
    QObject m_reader;
};

} // namespace vantoro
