#pragma once

#include "ui/written_test/pairing_scanner/written_test_camera_permission_gateway.h"
#include "ui/written_test/pairing_scanner/written_test_qr_scanner_controller.h"
#include "utils/completer.h"

#include <deque>

namespace vantoro::test {

// Answers permission reads with `permission` at once, or holds a request until `answer`.
class ScriptedPermissionGateway final : public WrittenTestCameraPermissionGateway {
public:
    QCoro::Task<Result<WrittenTestCameraPermission>> status() override
    {
        ++reads;
        co_return Ok{permission};
    }

    QCoro::Task<Result<WrittenTestCameraPermission>> request() override
    {
        ++requests;
        const Completer<WrittenTestCameraPermission> answered;
        m_requests.push_back(answered);
        co_return Ok{co_await answered.future()};
    }

    QCoro::Task<Result<void>> openSettings() override
    {
        ++settingsOpened;
        co_return Ok{};
    }

    // Answers the oldest held request.
    void answer(WrittenTestCameraPermission answer)
    {
        permission = answer;
        Completer<WrittenTestCameraPermission> request = m_requests.front();
        m_requests.pop_front();
        request.complete(answer);
    }

    // Lets every prompt still open end, so nothing waits past the test.
    void answerAll()
    {
        while (!m_requests.empty())
            answer(WrittenTestCameraPermission::denied);
    }

    WrittenTestCameraPermission permission = WrittenTestCameraPermission::granted;
    int reads = 0;
    int requests = 0;
    int settingsOpened = 0;

private:
    std::deque<Completer<WrittenTestCameraPermission>> m_requests;
};

// A camera that starts at once (or when `finishStart` is called while `holdStarts` is set),
// counts stops and torch switches, and shows the codes a test puts before it.
class ScriptedScannerController final : public WrittenTestQrScannerController {
public:
    QCoro::Task<std::optional<WrittenTestScannerFailure>> start() override
    {
        ++starts;
        std::optional<WrittenTestScannerFailure> failure = startFailure;
        if (holdStarts) {
            const Completer<bool> finished;
            m_heldStart = finished;
            co_await finished.future();
        }
        running = !failure;
        co_return failure;
    }

    [[nodiscard]] bool startHeld() const { return m_heldStart.has_value(); }

    void finishStart()
    {
        Completer<bool> held = *m_heldStart;
        m_heldStart.reset();
        held.complete(true);
    }

    void stop() override
    {
        ++stops;
        running = false;
    }

    void toggleTorch() override { ++torchSwitches; }
    void attachPreview(QObject* /*videoOutput*/) override { ++previews; }

    void show(const QStringList& texts) { emit detected(texts); }
    void fail(WrittenTestScannerFailure failure) { emit failed(failure); }

    bool holdStarts = false;
    std::optional<WrittenTestScannerFailure> startFailure;
    bool running = false;
    int starts = 0;
    int stops = 0;
    int torchSwitches = 0;
    int previews = 0;

private:
    std::optional<Completer<bool>> m_heldStart;
};

} // namespace vantoro::test
