/*
 * Puts one editor result into a resume taken by value, so the caller's own object stays as it was
 * until it stores the returned one. The custom section functions return nothing when there is no
 * change to store, which lets the caller skip its update.
 */
#include "ui/resume/view/resume_section_merge.h"

namespace vantoro {

Resume withPersonalInfo(Resume resume, ResumePersonalInfo info)
{
    resume.personalInfo = std::move(info);
    return resume;
}

Resume withExperience(Resume resume, QList<ResumeExperienceItem> items)
{
    resume.professionalExperience = std::move(items);
    return resume;
}

Resume withEducation(Resume resume, QList<ResumeEducationItem> items)
{
    resume.education = std::move(items);
    return resume;
}

Resume withProjects(Resume resume, QList<ResumeProjectItem> items)
{
    resume.projects = std::move(items);
    return resume;
}

std::optional<Resume> withNewCustomSection(Resume resume, const CustomSectionEditResult& result)
{
    if (result.deleted || !result.section)
        return std::nullopt;
    // A missing list counts as empty, so the first custom section creates it.
    QList<ResumeCustomSectionItem> sections = resume.customSections.value_or(QList<ResumeCustomSectionItem>{});
    sections.append(*result.section);
    resume.customSections = std::move(sections);
    return resume;
}

std::optional<Resume> withEditedCustomSection(Resume resume, const ResumeCustomSectionItem& opened,
                                              const CustomSectionEditResult& result)
{
    if (!resume.customSections)
        return std::nullopt;
    QList<ResumeCustomSectionItem> sections = *resume.customSections;
    // With sections A, B, A and an opened A, index 0 is the one changed.
    const qsizetype at = sections.indexOf(opened);
    if (at < 0)
        return std::nullopt;
    // Deletion wins even when the result also carries a section.
    if (result.deleted)
        sections.removeAt(at);
    else if (result.section)
        sections[at] = *result.section;
    else
        return std::nullopt;
    resume.customSections = std::move(sections);
    return resume;
}

} // namespace vantoro
