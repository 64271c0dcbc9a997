/*
 * Converts one project to and from JSON, and to text and a hash, through a single field table that
 * the shared templates loop over in order.
 */
#include "domain/models/interview/resume_project_item.h"

#include "domain/models/interview/text_field.h"

namespace vantoro {

namespace {

const QString kResumeProjectItemTypeName = u"ResumeProjectItem"_qs;

constexpr std::array<TextField<ResumeProjectItem>, 5> kResumeProjectItemFields{{
    {"name", u"name", &ResumeProjectItem::name},
    {"description", u"description", &ResumeProjectItem::description},
    {"duration", u"duration", &ResumeProjectItem::duration},
    {"role", u"role", &ResumeProjectItem::role},
    {"location", u"location", &ResumeProjectItem::location},
}};

} // namespace

Result<ResumeProjectItem> ResumeProjectItem::fromJson(const Json& json)
{
    return readTextFields(json, kResumeProjectItemFields, kResumeProjectItemTypeName);
}

Json ResumeProjectItem::toJson() const
{
    return writeTextFields(*this, kResumeProjectItemFields);
}

QString ResumeProjectItem::toString() const
{
    return describeTextFields(*this, kResumeProjectItemFields, kResumeProjectItemTypeName);
}

// The type name goes into the seed before the five texts, so that a project and another five-text
// record with the same texts start their hashes apart.
size_t qHash(const ResumeProjectItem& value, size_t seed) noexcept
{
    return hashTextFields(value, kResumeProjectItemFields, kResumeProjectItemTypeName, seed);
}

} // namespace vantoro
