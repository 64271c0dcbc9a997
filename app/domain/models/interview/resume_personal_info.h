#pragma once

#include "utils/json_object_reader.h"

#include <QString>

namespace vantoro {

// The resume's personal information, free text as entered.
struct ResumePersonalInfo {
    QString avatar{};
    QString name{};
    QString phone{};
    QString email{};
    QString other{};

    // Missing or null texts read as their defaults; any other kind than text fails.
    [[nodiscard]] static Result<ResumePersonalInfo> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;

    friend bool operator==(const ResumePersonalInfo&, const ResumePersonalInfo&) = default;
};

size_t qHash(const ResumePersonalInfo& value, size_t seed = 0) noexcept;

} // namespace vantoro
