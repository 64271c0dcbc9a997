#pragma once

#include "domain/models/interview/resume_custom_section_item.h"

#include <optional>

namespace vantoro {

// What the custom-section editor hands back: the edited section, or the wish to remove it.
struct CustomSectionEditResult {
    // None exactly when `deleted`.
    std::optional<ResumeCustomSectionItem> section{};
    bool deleted = false;

    friend bool operator==(const CustomSectionEditResult&, const CustomSectionEditResult&) = default;
};

} // namespace vantoro
