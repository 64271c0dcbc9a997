/*
 * Builds the import page for one request, connecting a new screen model to the coordinator that
 * the whole app shares.
 */
#include "routing/resume_import_route.h"

#include "routing/app_routes.h"
#include "routing/router.h"
#include "ui/resume/import_screen/async_resume_import_screen_model.h"

namespace vantoro {

PageBuilder resumeImportPage(const AppRouteContext& context)
{
    // Only the three services needed are captured, by reference, so they must outlive the builder.
    return [&coordinator = context.resumeImports, &clock = context.clock,
            &settings = context.settings](const RouteState& state, Router& router) {
        // Without a "request_id" in the address the screen model gets an empty id, not an error.
        return PageRoute{
            .name = u"AsyncResumeImportScreen"_qs,
            .page = QUrl(u"qrc:/qt/qml/Vantoro/ui/resume/import_screen/AsyncResumeImportScreen.qml"_qs),
            .viewModel = std::make_unique<AsyncResumeImportScreenModel>(
                state.queryParameter(u"request_id"_qs).value_or(QString()), state.location,
                AsyncResumeImportScreenModel::Services{
                    .coordinator = coordinator, .clock = clock, .navigator = router, .settings = settings}),
        };
    };
}

} // namespace vantoro
