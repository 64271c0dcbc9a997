/*
 * Builds one filled resume in memory for the view tests. The tests compare against its exact texts
 * and positions, so a change here shows up in their expected values.
 */
#pragma once

#include "domain/models/interview/resume.h"

namespace vantoro::test {

// A resume with every section filled: two experiences, one education, one project and two
// custom sections.
[[nodiscard]] inline Resume fullResume()
{
    Resume resume;
    // Values are set by position, so they depend on the field order of the model. The avatar is
    // empty, and the lower-case name lets a test see that the initial becomes a capital.
    resume.personalInfo = {u""_qs, u"lin wei"_qs, u"13800000000"_qs, u"lin@example.com"_qs, u"Shanghai"_qs};
    resume.professionalExperience = QList<ResumeExperienceItem>{
        {u"Acme"_qs, u"Engineer"_qs, u"2020-2023"_qs, u"Beijing"_qs, u"Built things"_qs},
        {u"Globex"_qs, u"Intern"_qs, u""_qs, u""_qs, u""_qs},
    };
    resume.education = QList<ResumeEducationItem>{
        {u"Fudan"_qs, u"Shanghai"_qs, u"BSc Physics"_qs, u"2016-2020"_qs, u"Honours"_qs},
    };
    resume.projects = QList<ResumeProjectItem>{
        {u"Lens"_qs, u"A camera app"_qs, u"2022"_qs, u"Lead"_qs, u"Remote"_qs},
    };
    resume.customSections = QList<ResumeCustomSectionItem>{
        {u"Awards"_qs, u"First prize"_qs},
        {u"Languages"_qs, u"English, French"_qs},
    };
    return resume;
}

} // namespace vantoro::test
