/*
 * Reads, writes, describes and hashes a custom section from one table that pairs each JSON key
 * with its display name and member. The four functions only pass that table on, so they cannot
 * disagree about which fields exist.
 */
#include "domain/models/interview/resume_custom_section_item.h"

#include "domain/models/interview/text_field.h"

namespace vantoro {

namespace {

const QString kResumeCustomSectionItemTypeName = u"ResumeCustomSectionItem"_qs;

// A new text member needs a row here and a larger array size; a member without a row would still
// count in `==` but be missing from JSON and text.
constexpr std::array<TextField<ResumeCustomSectionItem>, 2> kResumeCustomSectionItemFields{{
    {"section_title", u"sectionTitle", &ResumeCustomSectionItem::sectionTitle},
    {"section_content", u"sectionContent", &ResumeCustomSectionItem::sectionContent},
}};

} // namespace

Result<ResumeCustomSectionItem> ResumeCustomSectionItem::fromJson(const Json& json)
{
    return readTextFields(json, kResumeCustomSectionItemFields, kResumeCustomSectionItemTypeName);
}

Json ResumeCustomSectionItem::toJson() const
{
    return writeTextFields(*this, kResumeCustomSectionItemFields);
}

QString ResumeCustomSectionItem::toString() const
{
    return describeTextFields(*this, kResumeCustomSectionItemFields, kResumeCustomSectionItemTypeName);
}

size_t qHash(const ResumeCustomSectionItem& value, size_t seed) noexcept
{
    return hashTextFields(value, kResumeCustomSectionItemFields, kResumeCustomSectionItemTypeName, seed);
}

} // namespace vantoro
