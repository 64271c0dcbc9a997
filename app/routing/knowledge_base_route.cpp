/*
 * Builds the knowledge base page from the app's shared services, with new view models, item
 * actions and a file chooser for each visit.
 */
#include "routing/knowledge_base_route.h"

#include "routing/app_routes.h"
#include "routing/router.h"
#include "ui/core/ui/dialog_file_chooser.h"
#include "ui/knowledge_base/screen/knowledge_base_main_screen_model.h"

#include <QUrl>

namespace vantoro {

PageBuilder knowledgeBasePage(const AppRouteContext& context)
{
    return [context](const RouteState& /*state*/, Router& router) {
        // The analytics and their context come from the router that builds the page, not from the
        // app context, so they are those of the router at the moment of the build. The file
        // chooser is owned by the screen model and works through the same dialogs as the item
        // actions.
        return PageRoute{
            .name = u"KnowledgeBaseMainScreen"_qs,
            .page = QUrl(u"qrc:/qt/qml/Vantoro/ui/knowledge_base/screen/KnowledgeBaseMainScreen.qml"_qs),
            .viewModel = std::make_unique<KnowledgeBaseMainScreenModel>(
                KnowledgeBaseViewModels::make(context.knowledge, context.preferences, context.clock),
                KnowledgeBaseItemActions::Services{
                    .navigator = router,
                    .dialogs = context.dialogs,
                    .notifications = context.notifications,
                    .analyticsContext = router.analyticsContext(),
                    .analytics = router.analytics(),
                },
                std::make_unique<DialogFileChooser>(context.dialogs, context.preferences), context.clock),
        };
    };
}

} // namespace vantoro
