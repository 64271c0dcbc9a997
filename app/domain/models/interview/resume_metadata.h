#pragma once

#include "utils/json_object_reader.h"

#include <QString>

namespace vantoro {

// The titles shown above the resume's sections; the custom sections carry their own.
struct ResumeMetadata {
    QString personalInfoSectionTitle = u"Contact Information"_qs;
    QString professionalExperienceSectionTitle = u"Experience"_qs;
    QString educationSectionTitle = u"Education"_qs;
    QString projectsSectionTitle = u"Projects"_qs;

    // Missing or null texts read as their defaults; any other kind than text fails.
    [[nodiscard]] static Result<ResumeMetadata> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;

    friend bool operator==(const ResumeMetadata&, const ResumeMetadata&) = default;
};

size_t qHash(const ResumeMetadata& value, size_t seed = 0) noexcept;

} // namespace vantoro
