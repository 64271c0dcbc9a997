#pragma once

#include "audio/desktop_audio_capture.h"
#include "audio/desktop_audio_channel.h"
#include "os/sound_server.h"
#include "update/self_update_service.h"

#include <memory>

namespace vantoro {
class BinaryMessenger;
class Clock;
} // namespace vantoro

namespace vantoro::host {

// The host's services on the main instance's channels, made in this order: self-update, then
// audio capture. They go in the reverse order, so capture stops before anything else goes.
class HostServices {
public:
    HostServices(BinaryMessenger& messenger, Clock& clock, SelfUpdateService::Config update,
                 SelfUpdateService::UrlOpener openUrl, std::unique_ptr<SoundServer> soundServer);
    ~HostServices();
    HostServices(const HostServices&) = delete;
    HostServices& operator=(const HostServices&) = delete;

private:
    SelfUpdateService m_selfUpdate;
    std::unique_ptr<SoundServer> m_soundServer;
    DesktopAudioCapture m_audioCapture;
    DesktopAudioChannel m_audioChannel;
    // The screenshot and overlay services follow here, after audio.
};

} // namespace vantoro::host
