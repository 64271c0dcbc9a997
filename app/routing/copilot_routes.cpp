#include "routing/copilot_routes.h"

#include "routing/router.h"
#include "ui/core/platform/app_platform.h"
#include "ui/interview/copilot_entry_actions_impl.h"
#include "ui/interview/copilot_main_screen_model.h"
#include "ui/interview/copilot_unavailable_screen_model.h"

namespace vantoro {

namespace {

QUrl copilotScreenPage(const QString& file)
{
    return QUrl(u"qrc:/qt/qml/Vantoro/ui/interview/"_qs + file);
}

} // namespace

std::unique_ptr<CopilotEntryActions> copilotEntryActions(const AppRouteContext& context, Router& router)
{
    return std::make_unique<CopilotEntryActionsImpl>(router, context.dialogs, context.platform);
}

PageBuilder copilotMainPage(const AppRouteContext& context)
{
    return [context](const RouteState& /*state*/, Router& router) {
        return PageRoute{
            .name = u"CopilotMainScreen"_qs,
            .page = copilotScreenPage(u"CopilotMainScreen.qml"_qs),
            // The desktop program is offered only where it is not the one running.
            .viewModel = std::make_unique<CopilotMainScreenModel>(
                copilotEntryActions(context, router), context.launcher, context.website, !context.platform.isDesktop()),
        };
    };
}

PageBuilder copilotUnavailablePage()
{
    return [](const RouteState& /*state*/, Router& router) {
        return PageRoute{
            .name = u"CopilotUnavailableScreen"_qs,
            .page = copilotScreenPage(u"CopilotUnavailableScreen.qml"_qs),
            .viewModel = std::make_unique<CopilotUnavailableScreenModel>(router),
        };
    };
}

} // namespace vantoro
