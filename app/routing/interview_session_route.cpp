/*
 * Builds the running interview's page around a view model that already exists, taken from the
 * route's extra. The screen model made here works on that object by reference and owns only what
 * is created for the visit, such as the wake lock.
 */
#include "routing/interview_session_route.h"

#include "platform/audio/desktop_display_wake_lock.h"
#include "platform/overlay/channel_desktop_overlay_client.h"
#include "routing/app_routes.h"
#include "routing/router.h"
#include "ui/core/navigation/route_extra_values.h"
#include "ui/core/platform/app_platform.h"
#include "ui/interview/interview_screen_model.h"

namespace vantoro {

PageBuilder interviewSessionPage(const AppRouteContext& context)
{
    return [context](const RouteState& state, Router& router) {
        // The route's guard lets only a copilot view model through.
        auto* viewModel = qobject_cast<CopilotViewModel*>(route_extra::asObject(state.extra));
        // Q_ASSERT is active in debug builds only, so the guard is what keeps a null pointer from
        // being dereferenced below.
        Q_ASSERT(viewModel);
        // The copilot view model is passed by reference, so its owner must keep it alive for as
        // long as this page's screen model.
        return PageRoute{
            .name = u"InterviewScreen"_qs,
            .page = QUrl(u"qrc:/qt/qml/Vantoro/ui/interview/InterviewScreen.qml"_qs),
            .viewModel = std::make_unique<InterviewScreenModel>(
                *viewModel,
                InterviewScreenServices{
                    .notifications = context.notifications,
                    .navigator = router,
                    .dialogs = &context.dialogs,
                    .wakeLock = std::make_unique<DesktopDisplayWakeLock>(),
                    // The floating answer card is the desktop host's.
                    .overlay
                    = context.platform.isDesktop() ? makeDesktopOverlayClient(context.copilot.messenger) : nullptr,
                }),
        };
    };
}

} // namespace vantoro
