#include "host_services.h"

namespace vantoro::host {

HostServices::HostServices(BinaryMessenger& messenger, Clock& clock, SelfUpdateService::Config update,
                           SelfUpdateService::UrlOpener openUrl, std::unique_ptr<SoundServer> soundServer)
    : m_selfUpdate(messenger, std::move(update), std::move(openUrl))
    , m_soundServer(std::move(soundServer))
    , m_audioCapture(*m_soundServer, clock)
    , m_audioChannel(messenger, m_audioCapture)
{
}

HostServices::~HostServices() = default;

} // namespace vantoro::host
