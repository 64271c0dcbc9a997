#include "routing/resume_editor_routes.h"

#include "routing/app_routes.h"
#include "routing/router.h"

#include <QVariantMap>

namespace vantoro {

PageBuilder resumeEditorPageBuilder(const AppRouteContext& context, ResumeEditorPage page)
{
    return [&dialogs = context.dialogs, page](const RouteState& state, Router& router) {
        // The route's guard already sent every other extra to the resume list.
        return resumeEditorPage(page, {.navigator = router, .dialogs = dialogs}, state.extra.toMap());
    };
}

} // namespace vantoro
