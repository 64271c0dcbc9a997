/*
 * Makes the builders for the settings and font-size pages. The setup runs once, when a builder is
 * made; the returned lambda runs for each page and gives it new models over shared services. The
 * settings page opens the font-size page by pushing its location through the router.
 */
#include "routing/setting_routes.h"

#include "config/build_settings.h"
#include "routing/app_routes.h"
#include "routing/router.h"
#include "ui/core/platform/app_platform.h"
#include "ui/setting/font_size_screen_model.h"
#include "ui/setting/setting_screen_model.h"
#include "utils/detached.h"

#include <QPointer>

namespace vantoro {

PageBuilder settingScreen(const AppRouteContext& context)
{
    const SettingLinks links{
        .site = context.build.websiteUrl,
        .accountDeletion = context.build.accountDeletionUrl,
        .customerServiceChat = context.build.customerServiceChatUrl,
        .contactEmail = context.build.contactEmail,
    };
    // Asked once, when the builder is made, so later pages reuse the same answer.
    const bool embedsWebPages = context.platform.embedsWebPages();
    const AppUpdaters updaters = AppUpdaters::of(context.platform, context.updater);
    // The services are captured by reference and must outlive the builder; links, embedsWebPages
    // and updaters are copies, because these locals end with this function.
    return [&appUpdates = context.appUpdates, &auth = context.auth, &users = context.users,
            &settings = context.settings, &notifications = context.notifications, &dialogs = context.dialogs,
            &launcher = context.launcher, links, embedsWebPages, updaters](const RouteState&, Router& router) {
        // The callback below is handed to the screen model, which may outlive the router while the
        // page closes, so it holds a QPointer and does nothing once the router is gone.
        const QPointer<Router> guardedRouter(&router);
        SettingScreenModel::Services services{
            .settings = settings,
            .notifications = notifications,
            .dialogs = dialogs,
            .launcher = launcher,
            .navigator = router,
            .embedsWebPages = embedsWebPages,
            .links = links,
            .updaters = updaters,
            .openFontSize =
                [guardedRouter] {
                    if (guardedRouter)
                        runDetached(guardedRouter, guardedRouter->pushLocation(u"/settings/font-size"_qs));
                },
        };
        return PageRoute{
            .name = u"SettingScreen"_qs,
            .page = QUrl(u"qrc:/qt/qml/Vantoro/ui/setting/SettingScreen.qml"_qs),
            .viewModel = std::make_unique<SettingScreenModel>(
                std::make_unique<SettingViewModel>(appUpdates, auth, users), std::move(services)),
        };
    };
}

PageBuilder fontSizeScreen(const AppRouteContext& context)
{
    // Both captures are references here too, so settings and notifications must outlive the
    // builder.
    return [&settings = context.settings, &notifications = context.notifications](const RouteState&, Router& router) {
        return PageRoute{
            .name = u"FontSizeScreen"_qs,
            .page = QUrl(u"qrc:/qt/qml/Vantoro/ui/setting/FontSizeScreen.qml"_qs),
            .viewModel = std::make_unique<FontSizeScreenModel>(settings, notifications, router),
        };
    };
}

} // namespace vantoro
