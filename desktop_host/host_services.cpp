/*
 * Builds the host's services on one messenger from the facilities handed in. Members are
 * initialised in the header's declaration order, whatever the order of the list here, so each
 * facility must stay declared before the service that takes a reference to it.
 */
#include "host_services.h"

namespace vantoro::host {

// The sound server, screen grabber and hotkeys are dereferenced during construction, so none may
// be null.
HostServices::HostServices(BinaryMessenger& messenger, Clock& clock, SelfUpdateService::Config update,
                           SelfUpdateService::UrlOpener openUrl, HostFacilities facilities, HostShell shell)
    : m_selfUpdate(messenger, std::move(update), std::move(openUrl))
    , m_soundServer(std::move(facilities.soundServer))
    , m_audioCapture(*m_soundServer, clock)
    , m_audioChannel(messenger, m_audioCapture)
    , m_screenGrabber(std::move(facilities.screenGrabber))
    , m_screenshots(messenger, *m_screenGrabber, clock)
    , m_hotkeys(std::move(facilities.hotkeys))
    , m_overlay(messenger, shell.mainWindow, shell.hostPreferences, *m_hotkeys, std::move(facilities.overlayWindows))
{
    // The card and its notice never show in the host's own screenshots.
    m_screenshots.capture().hideDuringGrabs(m_overlay);
}

HostServices::~HostServices() = default;

} // namespace vantoro::host
