#pragma once

#include "utils/json_object_reader.h"

#include <QString>

namespace vantoro {

// One project, free text as entered.
struct ResumeProjectItem {
    QString name{};
    QString description{};
    QString duration{};
    QString role{};
    QString location{};

    // Missing or null texts read as their defaults; any other kind than text fails.
    [[nodiscard]] static Result<ResumeProjectItem> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;

    friend bool operator==(const ResumeProjectItem&, const ResumeProjectItem&) = default;
};

size_t qHash(const ResumeProjectItem& value, size_t seed = 0) noexcept;

} // namespace vantoro
