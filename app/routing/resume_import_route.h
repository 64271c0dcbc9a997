#pragma once

#include "routing/route_table.h"

namespace vantoro {

struct AppRouteContext;

// "/resumes/upload?request_id=…": the import screen following that import of the app's one
// coordinator; it pops with an `UploadedResumeResult` once the import produced a resume.
[[nodiscard]] PageBuilder resumeImportPage(const AppRouteContext& context);

} // namespace vantoro
