#include "domain/models/interview/resume_experience_item.h"

#include "domain/models/interview/text_field.h"

namespace vantoro {

namespace {

const QString kTypeName = u"ResumeExperienceItem"_qs;

constexpr std::array<TextField<ResumeExperienceItem>, 5> kFields{{
    {"company", u"company", &ResumeExperienceItem::company},
    {"position", u"position", &ResumeExperienceItem::position},
    {"duration", u"duration", &ResumeExperienceItem::duration},
    {"location", u"location", &ResumeExperienceItem::location},
    {"description", u"description", &ResumeExperienceItem::description},
}};

} // namespace

Result<ResumeExperienceItem> ResumeExperienceItem::fromJson(const Json& json)
{
    return readTextFields(json, kFields, kTypeName);
}

Json ResumeExperienceItem::toJson() const
{
    return writeTextFields(*this, kFields);
}

QString ResumeExperienceItem::toString() const
{
    return describeTextFields(*this, kFields, kTypeName);
}

size_t qHash(const ResumeExperienceItem& value, size_t seed) noexcept
{
    return hashTextFields(value, kFields, kTypeName, seed);
}

} // namespace vantoro
