#pragma once

#include "audio/desktop_audio_capture.h"
#include "audio/desktop_audio_channel.h"
#include "os/global_hotkeys.h"
#include "os/screen_grabber.h"
#include "os/sound_server.h"
#include "overlay/desktop_overlay_channel.h"
#include "screenshot/desktop_screenshot_service.h"
#include "update/self_update_service.h"

#include <memory>

class QWindow;

namespace vantoro {
class BinaryMessenger;
class Clock;
class PreferenceStore;
} // namespace vantoro

namespace vantoro::host {

// What the system provides to the host's services.
struct HostFacilities {
    std::unique_ptr<SoundServer> soundServer;
    std::unique_ptr<ScreenGrabber> screenGrabber;
    std::unique_ptr<GlobalHotkeys> hotkeys;
    DesktopOverlayChannel::Windows overlayWindows;
};

// What the host's services act on beside the channels; both must outlive the services.
struct HostShell {
    QWindow& mainWindow;
    PreferenceStore& hostPreferences;
};

// The host's services on the main instance's channels, made in this order: self-update, audio
// capture, screenshots, overlay. They go in the reverse order, so capture stops before anything else goes.
class HostServices {
public:
    HostServices(BinaryMessenger& messenger, Clock& clock, SelfUpdateService::Config update,
                 SelfUpdateService::UrlOpener openUrl, HostFacilities facilities, HostShell shell);
    ~HostServices();
    HostServices(const HostServices&) = delete;
    HostServices& operator=(const HostServices&) = delete;

    // The app's interview records through the host right now.
    [[nodiscard]] bool isRecording() const { return m_audioCapture.isRunning(); }

private:
    SelfUpdateService m_selfUpdate;
    std::unique_ptr<SoundServer> m_soundServer;
    DesktopAudioCapture m_audioCapture;
    DesktopAudioChannel m_audioChannel;
    std::unique_ptr<ScreenGrabber> m_screenGrabber;
    DesktopScreenshotService m_screenshots;
    std::unique_ptr<GlobalHotkeys> m_hotkeys;
    DesktopOverlayChannel m_overlay;
};

} // namespace vantoro::host
