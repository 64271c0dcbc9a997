#pragma once

#include "audio/desktop_audio_capture.h"
#include "audio/desktop_audio_channel.h"
#include "os/screen_grabber.h"
#include "os/sound_server.h"
#include "screenshot/desktop_screenshot_service.h"
#include "update/self_update_service.h"

#include <memory>

namespace vantoro {
class BinaryMessenger;
class Clock;
} // namespace vantoro

namespace vantoro::host {

// What the system provides to the host's services.
struct HostFacilities {
    std::unique_ptr<SoundServer> soundServer;
    std::unique_ptr<ScreenGrabber> screenGrabber;
};

// The host's services on the main instance's channels, made in this order: self-update, audio
// capture, screenshots. They go in the reverse order, so capture stops before anything else goes.
class HostServices {
public:
    HostServices(BinaryMessenger& messenger, Clock& clock, SelfUpdateService::Config update,
                 SelfUpdateService::UrlOpener openUrl, HostFacilities facilities);
    ~HostServices();
    HostServices(const HostServices&) = delete;
    HostServices& operator=(const HostServices&) = delete;

private:
    SelfUpdateService m_selfUpdate;
    std::unique_ptr<SoundServer> m_soundServer;
    DesktopAudioCapture m_audioCapture;
    DesktopAudioChannel m_audioChannel;
    std::unique_ptr<ScreenGrabber> m_screenGrabber;
    DesktopScreenshotService m_screenshots;
    // The overlay service follows here.
};

} // namespace vantoro::host
