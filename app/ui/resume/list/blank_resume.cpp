/*
 * Builds the starting document for a new resume, with section titles looked up through Qt's
 * id-based translations and no content.
 */
#include "ui/resume/list/blank_resume.h"

#include <QtGlobal>

namespace vantoro {

Resume blankResume()
{
    // The titles are looked up at the call and stored as text, so a later language change does not
    // rename them. Without a loaded translation `qtTrId` returns the id itself.
    return Resume{
        .metadata =
            {
                //% "Personal Info"
                .personalInfoSectionTitle = qtTrId("resume_list_blank_personal_info"),
                //% "Experience"
                .professionalExperienceSectionTitle = qtTrId("resume_list_blank_experience"),
                //% "Education"
                .educationSectionTitle = qtTrId("resume_list_blank_education"),
                //% "Projects"
                .projectsSectionTitle = qtTrId("resume_list_blank_projects"),
            },
        .personalInfo = {},
        .professionalExperience = QList<ResumeExperienceItem>{},
        .education = QList<ResumeEducationItem>{},
        .projects = QList<ResumeProjectItem>{},
        .customSections = QList<ResumeCustomSectionItem>{},
    };
}

} // namespace vantoro
