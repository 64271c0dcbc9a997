#include "domain/models/interview/resume_metadata.h"

#include "domain/models/interview/text_field.h"

namespace vantoro {

namespace {

const QString kTypeName = u"ResumeMetadata"_qs;

constexpr std::array<TextField<ResumeMetadata>, 4> kFields{{
    {"personal_info_section_title", u"personalInfoSectionTitle", &ResumeMetadata::personalInfoSectionTitle},
    {"professional_experience_section_title", u"professionalExperienceSectionTitle",
     &ResumeMetadata::professionalExperienceSectionTitle},
    {"education_section_title", u"educationSectionTitle", &ResumeMetadata::educationSectionTitle},
    {"projects_section_title", u"projectsSectionTitle", &ResumeMetadata::projectsSectionTitle},
}};

} // namespace

Result<ResumeMetadata> ResumeMetadata::fromJson(const Json& json)
{
    return readTextFields(json, kFields, kTypeName);
}

Json ResumeMetadata::toJson() const
{
    return writeTextFields(*this, kFields);
}

QString ResumeMetadata::toString() const
{
    return describeTextFields(*this, kFields, kTypeName);
}

size_t qHash(const ResumeMetadata& value, size_t seed) noexcept
{
    return hashTextFields(value, kFields, kTypeName, seed);
}

} // namespace vantoro
