/*
 * Replaces the real editors in view tests: an edit call opens nothing, but appends an Opening to
 * one shared log and parks the save action it was given in the field for that section. A test
 * reads the log to see what was asked for, then calls the parked action with the value the user
 * would have saved, or leaves it alone. The log keeps every opening, while a section has a single
 * action slot, so opening the same section twice replaces the earlier action.
 */
#pragma once

#include "ui/resume/editors/resume_section_editors.h"

#include <QStringList>

#include <variant>

namespace vantoro::test {

// Section editors that record each opening and keep its save action, so a test answers when
// it likes (or never, as a cancelled editor).
class ScriptedSectionEditors final : public ResumeSectionEditors {
public:
    using Value = std::variant<ResumePersonalInfo, QList<ResumeExperienceItem>, QList<ResumeEducationItem>,
                               QList<ResumeProjectItem>, ResumeCustomSectionItem>;

    struct Opening {
        // "personal-info", "experience", "education", "projects", "custom-new", "custom-existing".
        QString kind;
        ResumeViewLayout::Value layout{};
        // The alternative held follows the kind, and both custom kinds hold a
        // ResumeCustomSectionItem. Asking std::get for another type throws
        // std::bad_variant_access.
        Value value;
        // Empty for custom sections, because editCustomSection is given no title.
        QString sectionTitle;
    };

    void editPersonalInfo(ResumeViewLayout::Value layout, ResumePersonalInfo info, QString sectionTitle,
                          SaveAction<ResumePersonalInfo> onSave) override
    {
        openings.append({u"personal-info"_qs, layout, info, sectionTitle});
        personalInfoSave = std::move(onSave);
    }

    void editExperience(ResumeViewLayout::Value layout, QList<ResumeExperienceItem> items, QString sectionTitle,
                        SaveAction<QList<ResumeExperienceItem>> onSave) override
    {
        openings.append({u"experience"_qs, layout, items, sectionTitle});
        experienceSave = std::move(onSave);
    }

    void editEducation(ResumeViewLayout::Value layout, QList<ResumeEducationItem> items, QString sectionTitle,
                       SaveAction<QList<ResumeEducationItem>> onSave) override
    {
        openings.append({u"education"_qs, layout, items, sectionTitle});
        educationSave = std::move(onSave);
    }

    void editProjects(ResumeViewLayout::Value layout, QList<ResumeProjectItem> items, QString sectionTitle,
                      SaveAction<QList<ResumeProjectItem>> onSave) override
    {
        openings.append({u"projects"_qs, layout, items, sectionTitle});
        projectsSave = std::move(onSave);
    }

    void editCustomSection(ResumeViewLayout::Value layout, bool isNew, ResumeCustomSectionItem section,
                           SaveAction<CustomSectionEditResult> onSave) override
    {
        // The isNew flag is kept just as the choice between the two kinds.
        openings.append({isNew ? u"custom-new"_qs : u"custom-existing"_qs, layout, section, {}});
        customSave = std::move(onSave);
    }

    // Lists the kinds in opening order with repeats kept, so one comparison checks which editors
    // opened, how often and in what order.
    [[nodiscard]] QStringList kinds() const
    {
        QStringList result;
        for (const Opening& opening : openings)
            result.append(opening.kind);
        return result;
    }

    QList<Opening> openings;
    SaveAction<ResumePersonalInfo> personalInfoSave;
    SaveAction<QList<ResumeExperienceItem>> experienceSave;
    SaveAction<QList<ResumeEducationItem>> educationSave;
    SaveAction<QList<ResumeProjectItem>> projectsSave;
    // Takes a CustomSectionEditResult, while the other four actions take the same type their
    // editor was opened with.
    SaveAction<CustomSectionEditResult> customSave;
};

} // namespace vantoro::test
