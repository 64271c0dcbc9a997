/*
 * Drives the JSON, text and hash forms of an education entry from a single field table. Each
 * function hands the table to a shared helper, so a row added there reaches all of them at once.
 */
#include "domain/models/interview/resume_education_item.h"

#include "domain/models/interview/text_field.h"

namespace vantoro {

namespace {

const QString kResumeEducationItemTypeName = u"ResumeEducationItem"_qs;

// The first column is the stored JSON key and the second the name used in text forms, which is why
// "degree_program" and "degreeProgram" differ. Changing a key makes existing JSON lose that field,
// since a missing text reads as its default.
constexpr std::array<TextField<ResumeEducationItem>, 5> kResumeEducationItemFields{{
    {"institution", u"institution", &ResumeEducationItem::institution},
    {"location", u"location", &ResumeEducationItem::location},
    {"degree_program", u"degreeProgram", &ResumeEducationItem::degreeProgram},
    {"duration", u"duration", &ResumeEducationItem::duration},
    {"description", u"description", &ResumeEducationItem::description},
}};

} // namespace

Result<ResumeEducationItem> ResumeEducationItem::fromJson(const Json& json)
{
    return readTextFields(json, kResumeEducationItemFields, kResumeEducationItemTypeName);
}

Json ResumeEducationItem::toJson() const
{
    return writeTextFields(*this, kResumeEducationItemFields);
}

QString ResumeEducationItem::toString() const
{
    return describeTextFields(*this, kResumeEducationItemFields, kResumeEducationItemTypeName);
}

size_t qHash(const ResumeEducationItem& value, size_t seed) noexcept
{
    return hashTextFields(value, kResumeEducationItemFields, kResumeEducationItemTypeName, seed);
}

} // namespace vantoro
