#pragma once

#include "utils/json_object_reader.h"
#include "domain/models/interview/resume_custom_section_item.h"
#include "domain/models/interview/resume_education_item.h"
#include "domain/models/interview/resume_experience_item.h"
#include "domain/models/interview/resume_metadata.h"
#include "domain/models/interview/resume_personal_info.h"
#include "domain/models/interview/resume_project_item.h"

#include <QList>

#include <optional>

namespace vantoro {

// The user's resume as structured data. An absent list and an empty list are different
// states: both survive a JSON round trip and compare unequal. Lists are in display order.
struct Resume {
    ResumeMetadata metadata{};
    ResumePersonalInfo personalInfo{};
    std::optional<QList<ResumeExperienceItem>> professionalExperience{};
    std::optional<QList<ResumeEducationItem>> education{};
    std::optional<QList<ResumeProjectItem>> projects{};
    std::optional<QList<ResumeCustomSectionItem>> customSections{};

    // "personal_info" must be an object; a missing or null "metadata" gives the default
    // titles; a missing or null list is absent.
    [[nodiscard]] static Result<Resume> fromJson(const Json& json);
    // Always the six keys, an absent list as null.
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
    // The name a `Result` shows in its text form.
    [[nodiscard]] static QString typeName() { return u"Resume"_qs; }

    friend bool operator==(const Resume&, const Resume&) = default;
};

size_t qHash(const Resume& resume, size_t seed = 0) noexcept;

} // namespace vantoro
