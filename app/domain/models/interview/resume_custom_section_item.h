#pragma once

#include "utils/json_object_reader.h"

#include <QString>

namespace vantoro {

// A section the user titled, free text as entered.
struct ResumeCustomSectionItem {
    QString sectionTitle{};
    QString sectionContent{};

    // Missing or null texts read as their defaults; any other kind than text fails.
    [[nodiscard]] static Result<ResumeCustomSectionItem> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;

    friend bool operator==(const ResumeCustomSectionItem&, const ResumeCustomSectionItem&) = default;
};

size_t qHash(const ResumeCustomSectionItem& value, size_t seed = 0) noexcept;

} // namespace vantoro
