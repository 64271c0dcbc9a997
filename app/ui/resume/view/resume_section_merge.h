#pragma once

#include "domain/models/interview/resume.h"
#include "ui/resume/editors/custom_section_edit_result.h"

#include <optional>

namespace vantoro {

// How a section editor's result lands in the edited resume; every other field stays.

[[nodiscard]] Resume withPersonalInfo(Resume resume, ResumePersonalInfo info);
// A list comes back whole and replaces the old one, a missing list included.
[[nodiscard]] Resume withExperience(Resume resume, QList<ResumeExperienceItem> items);
[[nodiscard]] Resume withEducation(Resume resume, QList<ResumeEducationItem> items);
[[nodiscard]] Resume withProjects(Resume resume, QList<ResumeProjectItem> items);

// A new section is appended; a result without a section changes nothing.
[[nodiscard]] std::optional<Resume> withNewCustomSection(Resume resume, const CustomSectionEditResult& result);

// The first section equal to `opened` is replaced or removed. None when there is no such
// section any more (the list changed while the editor was open) or the result is empty:
// the result is then dropped.
[[nodiscard]] std::optional<Resume> withEditedCustomSection(Resume resume, const ResumeCustomSectionItem& opened,
                                                            const CustomSectionEditResult& result);

} // namespace vantoro
