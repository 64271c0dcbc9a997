/*
 * Converts a resume between JSON, its in-memory form, log text and a hash by handing each part to
 * that part's own type. The four optional lists carry a state the parts cannot express, absent as
 * against empty, so reading, writing, describing and hashing each treat the optional itself and
 * not just its elements.
 */
#include "domain/models/interview/resume.h"

#include "domain/models/interview/hash_optional.h"
#include "domain/models/interview/json_values.h"
#include "utils/describe.h"

namespace vantoro {

Result<Resume> Resume::fromJson(const Json& json)
{
    // One reader serves all six keys and then builds the Result, so the resume has to leave
    // through `finish` on this same reader.
    JsonObjectReader reader(json, typeName());
    Resume resume{
        .metadata = reader.optionalObject<ResumeMetadata>("metadata").value_or(ResumeMetadata{}),
        .personalInfo = reader.requiredObject<ResumePersonalInfo>("personal_info"),
        .professionalExperience = reader.optionalList<ResumeExperienceItem>("professional_experience"),
        .education = reader.optionalList<ResumeEducationItem>("education"),
        .projects = reader.optionalList<ResumeProjectItem>("projects"),
        .customSections = reader.optionalList<ResumeCustomSectionItem>("custom_sections"),
    };
    return reader.finish(std::move(resume));
}

Json Resume::toJson() const
{
    // Metadata is written even when the input had none, so defaults filled in by `fromJson` become
    // explicit after a round trip.
    return Json{
        {"metadata", metadata.toJson()},
        {"personal_info", personalInfo.toJson()},
        {"professional_experience", jsonOrNull(professionalExperience, jsonArray<ResumeExperienceItem>)},
        {"education", jsonOrNull(education, jsonArray<ResumeEducationItem>)},
        {"projects", jsonOrNull(projects, jsonArray<ResumeProjectItem>)},
        {"custom_sections", jsonOrNull(customSections, jsonArray<ResumeCustomSectionItem>)},
    };
}

QString Resume::toString() const
{
    return u"Resume(metadata: "_qs + metadata.toString() + u", personalInfo: "_qs + personalInfo.toString()
        + u", professionalExperience: "_qs + describe(professionalExperience) + u", education: "_qs
        + describe(education) + u", projects: "_qs + describe(projects) + u", customSections: "_qs
        + describe(customSections) + u')';
}

size_t qHash(const Resume& resume, size_t seed) noexcept
{
    // Each step feeds its result in as the next seed, which makes the order of the fields part of
    // the hash.
    seed = qHashMulti(seed, u"Resume"_qs, resume.metadata, resume.personalInfo);
    seed = qHashOptional(resume.professionalExperience, seed);
    seed = qHashOptional(resume.education, seed);
    seed = qHashOptional(resume.projects, seed);
    return qHashOptional(resume.customSections, seed);
}

} // namespace vantoro
