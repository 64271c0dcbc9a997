#pragma once

#include "ui/resume/editors/resume_editor_page_model.h"
#include "utils/page_navigator.h"

#include <QVariantMap>

namespace vantoro {

// The section editor pages, one per editor route.
enum class ResumeEditorPage { personalInfo, experience, education, projects, newCustomSection, existingCustomSection };

// The page and its model, made from the route's map: the section's value under its key
// ("personalInfo", "experiences", "educationList", "projects", or "isNew" and "section"),
// "sectionTitle", the "onSave" sink, and for an existing custom section the "onDelete" sink
// when there is one. A missing or mistyped value reads as empty.
[[nodiscard]] PageRoute resumeEditorPage(ResumeEditorPage page, ResumeEditorPageModel::Services services,
                                         const QVariantMap& extra);

} // namespace vantoro
