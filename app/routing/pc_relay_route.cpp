/*
 * Builds the desktop relay page and the service behind it. The route's extra is first checked
 * against what this device can do; a visit that fails the check gets the fallback page before any
 * relay object is made. Otherwise one audio capture client is created and shared by the relay
 * service and the view model, while the server and the screenshot client belong to the service.
 */
#include "routing/pc_relay_route.h"

#include "application/pc_relay/desktop_pc_relay_service.h"
#include "platform/audio/channel_desktop_audio_capture_client.h"
#include "platform/audio/macos_desktop_audio_source.h"
#include "platform/pc_relay/pc_relay_certificate_store.h"
#include "platform/screenshot/channel_desktop_screenshot_client.h"
#include "routing/app_routes.h"
#include "routing/router.h"
#include "ui/core/navigation/copilot_route_extras.h"
#include "ui/core/platform/app_platform.h"
#include "ui/pc_relay/pc_relay_view_model.h"

#include <QStandardPaths>

namespace vantoro {

namespace {

std::shared_ptr<DesktopPcRelayService> relayService(const AppRouteContext& context,
                                                    std::shared_ptr<DesktopAudioCaptureClient> capture)
{
    Clock& clock = context.clock;
    BinaryMessenger& messenger = context.copilot.messenger;
    // The certificate stays across visits and runs, so a phone's pin stays valid.
    auto store = std::make_shared<PcRelayCertificateStore>(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/pc_relay"_qs);
    // The identity function holds a shared pointer to the store, which keeps the store alive as
    // long as the server keeps the function. The certificate is asked for only when the function
    // is called.
    auto server = std::make_unique<PcRelayServer>(PcRelayServerSetup{
        .clock = &clock,
        .identity = [store] { return store->identity(); },
    });
    // Moves only this function's own share of the capture client; the caller keeps its share.
    auto audio = std::make_shared<MacDesktopAudioSource>(std::move(capture));
    return std::make_shared<DesktopPcRelayService>(
        std::move(audio), std::make_shared<ChannelDesktopScreenshotClient>(messenger), std::move(server), clock);
}

} // namespace

PageBuilder pcRelayPage(const AppRouteContext& context, const PageBuilder& unavailable)
{
    // Both abilities are asked once, when the route is set up, and the copies are used for each
    // visit.
    const bool canHost = context.platform.isDesktop();
    const bool canSend = context.platform.canSendWrittenTest();
    return [context, unavailable, canHost, canSend](const RouteState& state, Router& router) {
        // Stays empty when the guard accepts no purpose for these abilities, so it must be checked
        // before it is dereferenced below.
        const std::optional<PcRelayPurpose> purpose
            = guardedPcRelayPurposeFromRouteExtra(state.extra, canHost, canSend);
        if (!purpose)
            return unavailable(state, router);
        // One client for the screen's audio check and the relay's capture.
        auto capture = std::make_shared<ChannelDesktopAudioCaptureClient>(context.copilot.messenger, context.clock);
        // The capture client is passed by copy in both places. The order in which the arguments
        // are evaluated is not fixed, so moving it into one could leave the other with a null
        // pointer.
        return PageRoute{
            .name = u"PcRelayScreen"_qs,
            .page = QUrl(u"qrc:/qt/qml/Vantoro/ui/pc_relay/PcRelayScreen.qml"_qs),
            .viewModel = std::make_unique<PcRelayViewModel>(
                relayService(context, capture), capture, *purpose,
                PcRelayViewModel::Services{
                    .clock = context.clock, .notifications = context.notifications, .navigator = router}),
        };
    };
}

} // namespace vantoro
