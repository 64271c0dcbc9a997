#pragma once

#include "domain/models/interview/resume_custom_section_item.h"
#include "domain/models/interview/resume_education_item.h"
#include "domain/models/interview/resume_experience_item.h"
#include "domain/models/interview/resume_personal_info.h"
#include "domain/models/interview/resume_project_item.h"
#include "ui/resume/editors/custom_section_edit_result.h"
#include "ui/resume/view/resume_view_layout.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace vantoro {

// Opens the editor of one resume section: a page of its own on compact layouts, a dialog on
// expanded ones. Editors work on a copy and save nothing; `onSave` receives the edited value
// only when the user saves, and is never called when the editor is left otherwise. Whoever
// passes `onSave` guards it against having gone away meanwhile.
class ResumeSectionEditors : public QObject {
    Q_OBJECT

public:
    template<typename T>
    using SaveAction = std::function<void(T)>;

    virtual void editPersonalInfo(ResumeViewLayout::Value layout, ResumePersonalInfo info, QString sectionTitle,
                                  SaveAction<ResumePersonalInfo> onSave)
        = 0;
    virtual void editExperience(ResumeViewLayout::Value layout, QList<ResumeExperienceItem> items, QString sectionTitle,
                                SaveAction<QList<ResumeExperienceItem>> onSave)
        = 0;
    virtual void editEducation(ResumeViewLayout::Value layout, QList<ResumeEducationItem> items, QString sectionTitle,
                               SaveAction<QList<ResumeEducationItem>> onSave)
        = 0;
    virtual void editProjects(ResumeViewLayout::Value layout, QList<ResumeProjectItem> items, QString sectionTitle,
                              SaveAction<QList<ResumeProjectItem>> onSave)
        = 0;
    // A new section is edited from an empty one and cannot be deleted; an existing one can.
    virtual void editCustomSection(ResumeViewLayout::Value layout, bool isNew, ResumeCustomSectionItem section,
                                   SaveAction<CustomSectionEditResult> onSave)
        = 0;

protected:
    explicit ResumeSectionEditors(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
};

} // namespace vantoro
