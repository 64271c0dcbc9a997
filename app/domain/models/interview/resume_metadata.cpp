/*
 * Gives the section titles their JSON, text and hash forms by handing one field table to the
 * shared text-field functions, so the functions here cannot disagree on which titles exist.
 */
#include "domain/models/interview/resume_metadata.h"

#include "domain/models/interview/text_field.h"

namespace vantoro {

namespace {

const QString kResumeMetadataTypeName = u"ResumeMetadata"_qs;

// A title added to the struct needs an entry and a higher count here: without them it still takes
// part in the defaulted ==, but is neither read, written, described nor hashed.
constexpr std::array<TextField<ResumeMetadata>, 4> kResumeMetadataFields{{
    {"personal_info_section_title", u"personalInfoSectionTitle", &ResumeMetadata::personalInfoSectionTitle},
    {"professional_experience_section_title", u"professionalExperienceSectionTitle",
     &ResumeMetadata::professionalExperienceSectionTitle},
    {"education_section_title", u"educationSectionTitle", &ResumeMetadata::educationSectionTitle},
    {"projects_section_title", u"projectsSectionTitle", &ResumeMetadata::projectsSectionTitle},
}};

} // namespace

Result<ResumeMetadata> ResumeMetadata::fromJson(const Json& json)
{
    return readTextFields(json, kResumeMetadataFields, kResumeMetadataTypeName);
}

Json ResumeMetadata::toJson() const
{
    return writeTextFields(*this, kResumeMetadataFields);
}

QString ResumeMetadata::toString() const
{
    return describeTextFields(*this, kResumeMetadataFields, kResumeMetadataTypeName);
}

size_t qHash(const ResumeMetadata& value, size_t seed) noexcept
{
    return hashTextFields(value, kResumeMetadataFields, kResumeMetadataTypeName, seed);
}

} // namespace vantoro
