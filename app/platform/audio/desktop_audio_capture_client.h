#pragma once

#include "platform/audio/desktop_audio_capture_event.h"
#include "platform/audio/desktop_audio_capture_permission_status.h"
#include "platform/audio/desktop_audio_capture_source.h"
#include "utils/result.h"
#include "utils/stream.h"

#include <QCoroTask>

namespace vantoro {

// The app's side of the desktop host's audio capture service. Failures of the host's calls
// reach the caller as they are.
class DesktopAudioCaptureClient {
public:
    virtual ~DesktopAudioCaptureClient() = default;
    DesktopAudioCaptureClient(const DesktopAudioCaptureClient&) = delete;
    DesktopAudioCaptureClient& operator=(const DesktopAudioCaptureClient&) = delete;

    [[nodiscard]] virtual QCoro::Task<Result<void>> start(DesktopAudioCaptureSources sources
                                                          = allDesktopAudioCaptureSources())
        = 0;
    [[nodiscard]] virtual QCoro::Task<Result<void>> stop() = 0;
    [[nodiscard]] virtual QCoro::Task<Result<DesktopAudioCapturePermissionStatus>> checkPermissions() = 0;
    // The host may first ask the operating system, or open its privacy settings.
    [[nodiscard]] virtual QCoro::Task<Result<DesktopAudioCapturePermissionStatus>>
    requestPermissions(DesktopAudioCaptureSources sources = allDesktopAudioCaptureSources()) = 0;
    // Each call gives a new stream; all listeners share one subscription to the host, which
    // starts with the first listener and ends with the last.
    [[nodiscard]] virtual Stream<DesktopAudioCaptureEvent> events() = 0;

protected:
    DesktopAudioCaptureClient() = default;
};

} // namespace vantoro
