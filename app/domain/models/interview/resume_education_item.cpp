#include "domain/models/interview/resume_education_item.h"

#include "domain/models/interview/text_field.h"

namespace vantoro {

namespace {

const QString kTypeName = u"ResumeEducationItem"_qs;

constexpr std::array<TextField<ResumeEducationItem>, 5> kFields{{
    {"institution", u"institution", &ResumeEducationItem::institution},
    {"location", u"location", &ResumeEducationItem::location},
    {"degree_program", u"degreeProgram", &ResumeEducationItem::degreeProgram},
    {"duration", u"duration", &ResumeEducationItem::duration},
    {"description", u"description", &ResumeEducationItem::description},
}};

} // namespace

Result<ResumeEducationItem> ResumeEducationItem::fromJson(const Json& json)
{
    return readTextFields(json, kFields, kTypeName);
}

Json ResumeEducationItem::toJson() const
{
    return writeTextFields(*this, kFields);
}

QString ResumeEducationItem::toString() const
{
    return describeTextFields(*this, kFields, kTypeName);
}

size_t qHash(const ResumeEducationItem& value, size_t seed) noexcept
{
    return hashTextFields(value, kFields, kTypeName, seed);
}

} // namespace vantoro
