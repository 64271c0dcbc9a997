/*
 * Reads, writes, describes and hashes the personal texts by walking one table of five fields,
 * whose order is also their order in the text form.
 */
#include "domain/models/interview/resume_personal_info.h"

#include "domain/models/interview/text_field.h"

namespace vantoro {

namespace {

const QString kResumePersonalInfoTypeName = u"ResumePersonalInfo"_qs;

constexpr std::array<TextField<ResumePersonalInfo>, 5> kResumePersonalInfoFields{{
    {"avatar", u"avatar", &ResumePersonalInfo::avatar},
    {"name", u"name", &ResumePersonalInfo::name},
    {"phone", u"phone", &ResumePersonalInfo::phone},
    {"email", u"email", &ResumePersonalInfo::email},
    {"other", u"other", &ResumePersonalInfo::other},
}};

} // namespace

Result<ResumePersonalInfo> ResumePersonalInfo::fromJson(const Json& json)
{
    // Reading starts from a record with the struct's empty defaults, so {"other": "x"} gives that
    // text and four empty ones, while {"phone": 5} fails the whole read.
    return readTextFields(json, kResumePersonalInfoFields, kResumePersonalInfoTypeName);
}

Json ResumePersonalInfo::toJson() const
{
    return writeTextFields(*this, kResumePersonalInfoFields);
}

QString ResumePersonalInfo::toString() const
{
    return describeTextFields(*this, kResumePersonalInfoFields, kResumePersonalInfoTypeName);
}

size_t qHash(const ResumePersonalInfo& value, size_t seed) noexcept
{
    return hashTextFields(value, kResumePersonalInfoFields, kResumePersonalInfoTypeName, seed);
}

} // namespace vantoro
