/*
 * Stands in for the section editors without showing any. A request to edit personal information is
 * kept together with its save callback, and saveName() later plays the user who changes the name
 * and saves. Requests for the other sections fail the test at once.
 */
#pragma once

#include "ui/resume/editors/resume_section_editors.h"

#include <gtest/gtest.h>

#include <optional>

namespace vantoro::test {

// Opens no editor: keeps the personal-information editor asked for, so the test can save
// from it; the other sections are not edited here.
class WorkspaceSectionEditors final : public ResumeSectionEditors {
public:
    void editPersonalInfo(ResumeViewLayout::Value layout, ResumePersonalInfo info, QString /*sectionTitle*/,
                          SaveAction<ResumePersonalInfo> onSave) override
    {
        m_layout = layout;
        m_info = std::move(info);
        // The kept callback is what marks the editor as open. Another request before a save
        // replaces it, so only the latest one can be saved.
        m_save = std::move(onSave);
    }
    void editExperience(ResumeViewLayout::Value, QList<ResumeExperienceItem>, QString,
                        SaveAction<QList<ResumeExperienceItem>>) override
    {
        ADD_FAILURE() << "not edited here";
    }
    void editEducation(ResumeViewLayout::Value, QList<ResumeEducationItem>, QString,
                       SaveAction<QList<ResumeEducationItem>>) override
    {
        ADD_FAILURE() << "not edited here";
    }
    void editProjects(ResumeViewLayout::Value, QList<ResumeProjectItem>, QString,
                      SaveAction<QList<ResumeProjectItem>>) override
    {
        ADD_FAILURE() << "not edited here";
    }
    void editCustomSection(ResumeViewLayout::Value, bool, ResumeCustomSectionItem,
                           SaveAction<CustomSectionEditResult>) override
    {
        ADD_FAILURE() << "not edited here";
    }

    [[nodiscard]] bool isOpen() const { return static_cast<bool>(m_save); }
    [[nodiscard]] std::optional<ResumeViewLayout::Value> layout() const { return m_layout; }
    [[nodiscard]] const ResumePersonalInfo& info() const { return m_info; }

    // Saves the open editor with `name` as the new name.
    void saveName(const QString& name)
    {
        ASSERT_TRUE(m_save);
        // Edits a copy, so the other fields go back unchanged and info() still shows what the
        // editor was opened with.
        ResumePersonalInfo edited = m_info;
        edited.name = name;
        SaveAction<ResumePersonalInfo> save = std::move(m_save);
        // Cleared before the callback runs, so isOpen() is already false inside it, and an editor
        // opened from the callback is not wiped afterwards. One request can be saved once; a
        // second saveName() stops at the ASSERT.
        m_save = {};
        save(edited);
    }

private:
    std::optional<ResumeViewLayout::Value> m_layout;
    ResumePersonalInfo m_info;
    SaveAction<ResumePersonalInfo> m_save;
};

} // namespace vantoro::test
