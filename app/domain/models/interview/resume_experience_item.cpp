/*
 * Maps a work experience entry to and from JSON, and to text and a hash, through one table of its
 * five text members. The table is the only place that ties a key to a member, and the functions
 * below add just the type name where the helper needs it.
 */
#include "domain/models/interview/resume_experience_item.h"

#include "domain/models/interview/text_field.h"

namespace vantoro {

namespace {

const QString kResumeExperienceItemTypeName = u"ResumeExperienceItem"_qs;

// The member pointers decide where a text lands, so a row pairing "company" with `position` would
// compile and silently swap data.
constexpr std::array<TextField<ResumeExperienceItem>, 5> kResumeExperienceItemFields{{
    {"company", u"company", &ResumeExperienceItem::company},
    {"position", u"position", &ResumeExperienceItem::position},
    {"duration", u"duration", &ResumeExperienceItem::duration},
    {"location", u"location", &ResumeExperienceItem::location},
    {"description", u"description", &ResumeExperienceItem::description},
}};

} // namespace

Result<ResumeExperienceItem> ResumeExperienceItem::fromJson(const Json& json)
{
    return readTextFields(json, kResumeExperienceItemFields, kResumeExperienceItemTypeName);
}

Json ResumeExperienceItem::toJson() const
{
    return writeTextFields(*this, kResumeExperienceItemFields);
}

QString ResumeExperienceItem::toString() const
{
    return describeTextFields(*this, kResumeExperienceItemFields, kResumeExperienceItemTypeName);
}

size_t qHash(const ResumeExperienceItem& value, size_t seed) noexcept
{
    return hashTextFields(value, kResumeExperienceItemFields, kResumeExperienceItemTypeName, seed);
}

} // namespace vantoro
