/*
 * Builds the written-test screen around a view model that already exists and arrives as the
 * route's extra, while the screen model, the cropper and the wake lock are made anew for each
 * page.
 */
#include "routing/written_test_session_route.h"

#include "platform/audio/desktop_display_wake_lock.h"
#include "routing/app_routes.h"
#include "routing/router.h"
#include "ui/core/navigation/route_extra_values.h"
#include "ui/image_crop/page_image_crop_screen.h"
#include "ui/written_test/session/written_test_screen_model.h"

namespace vantoro {

PageBuilder writtenTestSessionPage(const AppRouteContext& context)
{
    // The context is copied into the builder, so the caller's AppRouteContext object need not
    // outlive it.
    return [context](const RouteState& state, Router& router) {
        // The route's guard lets only a written-test view model through.
        auto* viewModel = qobject_cast<WrittenTestCopilotViewModel*>(route_extra::asObject(state.extra));
        // An extra of another type makes the cast null, and *viewModel below needs a real object.
        Q_ASSERT(viewModel);
        return PageRoute{
            .name = u"WrittenTestScreen"_qs,
            .page = QUrl(u"qrc:/qt/qml/Vantoro/ui/written_test/session/WrittenTestScreen.qml"_qs),
            .viewModel = std::make_unique<WrittenTestScreenModel>(
                *viewModel,
                WrittenTestScreenServices{
                    .notifications = context.notifications,
                    .navigator = router,
                    .dialogs = context.dialogs,
                    .cropper = ImageCropper(std::make_shared<PageImageCropScreen>(router)),
                    .wakeLock = std::make_unique<DesktopDisplayWakeLock>(),
                }),
        };
    };
}

} // namespace vantoro
