#pragma once

#include "routing/route_table.h"
#include "ui/resume/editors/resume_editor_pages.h"

namespace vantoro {

struct AppRouteContext;

// "/resumes/editor/…": the section editor page of the route's map.
[[nodiscard]] PageBuilder resumeEditorPageBuilder(const AppRouteContext& context, ResumeEditorPage page);

} // namespace vantoro
