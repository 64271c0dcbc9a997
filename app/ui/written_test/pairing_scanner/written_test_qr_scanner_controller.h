#pragma once

#include <QCoroTask>
#include <QObject>
#include <QStringList>

#include <optional>

namespace vantoro {

enum class WrittenTestScannerFailure {
    // The camera refused for lack of permission.
    permissionDenied,
    // No camera, or it failed to start.
    unavailable,
};

// The camera reading QR codes for one scanner screen, which starts and stops it.
class WrittenTestQrScannerController : public QObject {
    Q_OBJECT

public:
    ~WrittenTestQrScannerController() override = default;
    WrittenTestQrScannerController(const WrittenTestQrScannerController&) = delete;
    WrittenTestQrScannerController& operator=(const WrittenTestQrScannerController&) = delete;
    WrittenTestQrScannerController(WrittenTestQrScannerController&&) = delete;
    WrittenTestQrScannerController& operator=(WrittenTestQrScannerController&&) = delete;

    // None once the camera runs.
    [[nodiscard]] virtual QCoro::Task<std::optional<WrittenTestScannerFailure>> start() = 0;
    virtual void stop() = 0;
    virtual void toggleTorch() = 0;
    // The QML `VideoOutput` that shows the camera.
    virtual void attachPreview(QObject* videoOutput) = 0;

signals:
    // The non-empty texts of the codes in one frame, each only while it is new in view.
    void detected(const QStringList& texts);
    // Reported once per start.
    void failed(vantoro::WrittenTestScannerFailure failure);

protected:
    explicit WrittenTestQrScannerController(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
};

} // namespace vantoro
