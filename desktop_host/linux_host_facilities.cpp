/*
 * Puts together the Linux implementations of what the host's services need. The sound server,
 * screen grabber and hotkeys are made at once, while the overlay windows are passed as factories
 * that make a new window on each call.
 */
#include "linux_host_facilities.h"

#include "os/linux_screen_grabber.h"
#include "os/pulse_sound_server.h"
#include "os/x11_global_hotkeys.h"
#include "overlay/quick_overlay_panel.h"
#include "overlay/share_notice_window.h"

namespace vantoro::host {

HostFacilities linuxHostFacilities(std::function<MathService*()> mathService)
{
    // The panel factory keeps `mathService` and calls it for each panel, so a lookup that gives
    // null now can still find the app's service later.
    return HostFacilities{
        .soundServer = std::make_unique<PulseSoundServer>(),
        .screenGrabber = std::make_unique<LinuxScreenGrabber>(),
        .hotkeys = makeGlobalHotkeys(),
        .overlayWindows = {
            // Only the app asks for the panel, so the app is running by then.
            .makePanel = [mathService = std::move(mathService)](
                             QSize size) { return std::make_unique<QuickOverlayPanel>(size, mathService()); },
            .makeNotice =
                [](std::function<void()> acknowledged) {
                    return std::make_unique<ShareNoticeWindow>(std::move(acknowledged));
                },
        }};
}

} // namespace vantoro::host
