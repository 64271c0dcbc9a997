/*
 * Turns the app's shared services into the builders for the two home pages. Each builder runs once
 * per navigation, takes the router it is handed, and returns a page name, a QML address and a
 * freshly made view model that the page owns. Both view models get the same set of home services
 * and entry actions of their own.
 */
#include "routing/home_routes.h"

#include "routing/copilot_routes.h"
#include "routing/router.h"
#include "ui/core/platform/app_platform.h"
#include "ui/home/view_models/home_shell_view_model.h"
#include "ui/home/view_models/interview_home_screen_model.h"
#include "ui/home/view_models/interview_home_view_model.h"
#include "ui/interview/copilot_entry_actions.h"

namespace vantoro {

namespace {

HomeServices homeServices(const AppRouteContext& context, Router& router)
{
    return HomeServices{
        .navigator = router,
        .dialogs = context.dialogs,
        .notifications = context.notifications,
        .launcher = context.launcher,
        .settings = context.settings,
        .platform = context.platform,
        .clock = context.clock,
        .website = context.website,
        .updater = context.updater,
    };
}

// Joins the folder and a file name, so "HomeScaffold.qml" becomes
// "qrc:/qt/qml/Vantoro/ui/home/HomeScaffold.qml".
QUrl homePage(const QString& file)
{
    return QUrl(u"qrc:/qt/qml/Vantoro/ui/home/"_qs + file);
}

} // namespace

PageBuilder homeShellPage(const AppRouteContext& context)
{
    // The context is captured by copy because the builder is kept after this function returns,
    // when a reference to the parameter could dangle. The router arrives only with each build.
    return [context](const RouteState& /*state*/, Router& router) {
        return PageRoute{
            .name = u"HomeScaffold"_qs,
            .page = homePage(u"HomeScaffold.qml"_qs),
            .viewModel = std::make_unique<HomeShellViewModel>(homeServices(context, router), context.auth,
                                                              context.users, copilotEntryActions(context, router)),
        };
    };
}

PageBuilder interviewHomePage(const AppRouteContext& context)
{
    return [context](const RouteState& /*state*/, Router& router) {
        // Built first and then moved into the screen model, which becomes its sole owner.
        auto home = std::make_unique<InterviewHomeViewModel>(InterviewHomeViewModel::Repositories{
            .appUpdates = context.appUpdates,
            .resumes = context.resumes,
            .ratings = context.ratings,
            .users = context.users,
            .versions = context.versions,
        });
        return PageRoute{
            .name = u"InterviewHomeScreen"_qs,
            .page = homePage(u"InterviewHomeScreen.qml"_qs),
            .viewModel = std::make_unique<InterviewHomeScreenModel>(homeServices(context, router), std::move(home),
                                                                    copilotEntryActions(context, router)),
        };
    };
}

} // namespace vantoro
