#include "domain/models/interview/resume_personal_info.h"

#include "domain/models/interview/text_field.h"

namespace vantoro {

namespace {

const QString kTypeName = u"ResumePersonalInfo"_qs;

constexpr std::array<TextField<ResumePersonalInfo>, 5> kFields{{
    {"avatar", u"avatar", &ResumePersonalInfo::avatar},
    {"name", u"name", &ResumePersonalInfo::name},
    {"phone", u"phone", &ResumePersonalInfo::phone},
    {"email", u"email", &ResumePersonalInfo::email},
    {"other", u"other", &ResumePersonalInfo::other},
}};

} // namespace

Result<ResumePersonalInfo> ResumePersonalInfo::fromJson(const Json& json)
{
    return readTextFields(json, kFields, kTypeName);
}

Json ResumePersonalInfo::toJson() const
{
    return writeTextFields(*this, kFields);
}

QString ResumePersonalInfo::toString() const
{
    return describeTextFields(*this, kFields, kTypeName);
}

size_t qHash(const ResumePersonalInfo& value, size_t seed) noexcept
{
    return hashTextFields(value, kFields, kTypeName, seed);
}

} // namespace vantoro
