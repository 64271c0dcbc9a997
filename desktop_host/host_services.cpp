#include "host_services.h"

namespace vantoro::host {

HostServices::HostServices(BinaryMessenger& messenger, Clock& clock, SelfUpdateService::Config update,
                           SelfUpdateService::UrlOpener openUrl, HostFacilities facilities)
    : m_selfUpdate(messenger, std::move(update), std::move(openUrl))
    , m_soundServer(std::move(facilities.soundServer))
    , m_audioCapture(*m_soundServer, clock)
    , m_audioChannel(messenger, m_audioCapture)
    , m_screenGrabber(std::move(facilities.screenGrabber))
    , m_screenshots(messenger, *m_screenGrabber, clock)
{
}

HostServices::~HostServices() = default;

} // namespace vantoro::host
