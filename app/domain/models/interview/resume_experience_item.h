#pragma once

#include "utils/json_object_reader.h"

#include <QString>

namespace vantoro {

// One entry of work experience, free text as entered.
struct ResumeExperienceItem {
    QString company{};
    QString position{};
    QString duration{};
    QString location{};
    QString description{};

    // Missing or null texts read as their defaults; any other kind than text fails.
    [[nodiscard]] static Result<ResumeExperienceItem> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;

    friend bool operator==(const ResumeExperienceItem&, const ResumeExperienceItem&) = default;
};

size_t qHash(const ResumeExperienceItem& value, size_t seed = 0) noexcept;

} // namespace vantoro
