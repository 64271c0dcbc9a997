#pragma once

#include "utils/json_object_reader.h"

#include <QString>

namespace vantoro {

// One entry of education, free text as entered.
struct ResumeEducationItem {
    QString institution{};
    QString location{};
    QString degreeProgram{};
    QString duration{};
    QString description{};

    // Missing or null texts read as their defaults; any other kind than text fails.
    [[nodiscard]] static Result<ResumeEducationItem> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;

    friend bool operator==(const ResumeEducationItem&, const ResumeEducationItem&) = default;
};

size_t qHash(const ResumeEducationItem& value, size_t seed = 0) noexcept;

} // namespace vantoro
