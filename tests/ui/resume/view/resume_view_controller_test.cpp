/*
 * Checks that the view controller edits its own copy of a resume, tells the caller of each edit
 * and offers rows and texts for display. Scripted editors stand in for the real ones: an edit call
 * records an opening, and the test then calls the save callback that came with it. A save changes
 * the shown copy, emits the changed signal and passes the whole resume to the caller, while a
 * resume set by the caller is not passed back. Results that come too late, after their section
 * changed or the controller went, are dropped.
 */
#include "resume_samples.h"
#include "scripted_section_editors.h"
#include "ui/resume/view/resume_avatar_loader.h"
#include "ui/resume/view/resume_view_controller.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace vantoro {
namespace {

using test::fullResume;
using Layout = ResumeViewLayout::Value;

class ResumeViewControllerTest : public testing::Test {
protected:
    // Passing no editors is what makes a controller read-only. The callback writes to the fixture,
    // which outlives the controllers because they are locals of the test bodies.
    std::unique_ptr<ResumeViewController> make(Resume resume, bool editable = true)
    {
        return std::make_unique<ResumeViewController>(
            std::move(resume), editable ? &editors : nullptr,
            [this](const Resume& changed) { changes.append(changed); }, &avatars);
    }

    // Holds the save callback of the latest opening of each kind, which a test calls to play the
    // user's answer.
    test::ScriptedSectionEditors editors;
    ResumeAvatarLoader avatars{{}, false};
    // The resumes reported to the caller, one for each accepted edit.
    QList<Resume> changes;
};

TEST_F(ResumeViewControllerTest, EachSectionEditChangesOnlyItsSectionAndReachesTheCaller)
{
    const Resume start = fullResume();
    struct Case {
        const char* name;
        // Each case goes through three steps: open starts the edit, answer plays the editor's
        // result, and expectedChange makes the same change on a plain copy of the starting resume
        // for comparison.
        std::function<void(ResumeViewController&, Layout)> open;
        std::function<void(test::ScriptedSectionEditors&)> answer;
        std::function<void(Resume&)> expectedChange;
        QString kind;
        QString sectionTitle;
    };
    const ResumePersonalInfo info{u"https://a/b.png"_qs, u"Ann"_qs, {}, {}, {}};
    const QList<ResumeExperienceItem> experience{{u"Initech"_qs, {}, {}, {}, {}}};
    // Saving an empty list is a valid edit: the section becomes an empty list.
    const QList<ResumeEducationItem> education{};
    const QList<ResumeProjectItem> projects{{u"P"_qs, {}, {}, {}, {}}, {u"Q"_qs, {}, {}, {}, {}}};
    const ResumeCustomSectionItem added{u"Hobbies"_qs, u"Chess"_qs};
    const ResumeCustomSectionItem edited{u"Languages"_qs, u"German"_qs};
    const std::vector<Case> cases{
        {"personal info", [](auto& c, Layout l) { c.editPersonalInfo(l); }, [&](auto& e) { e.personalInfoSave(info); },
         [&](Resume& r) { r.personalInfo = info; }, u"personal-info"_qs, start.metadata.personalInfoSectionTitle},
        {"experience", [](auto& c, Layout l) { c.editExperience(l); }, [&](auto& e) { e.experienceSave(experience); },
         [&](Resume& r) { r.professionalExperience = experience; }, u"experience"_qs,
         start.metadata.professionalExperienceSectionTitle},
        {"education emptied", [](auto& c, Layout l) { c.editEducation(l); },
         [&](auto& e) { e.educationSave(education); }, [&](Resume& r) { r.education = education; }, u"education"_qs,
         start.metadata.educationSectionTitle},
        {"projects", [](auto& c, Layout l) { c.editProjects(l); }, [&](auto& e) { e.projectsSave(projects); },
         [&](Resume& r) { r.projects = projects; }, u"projects"_qs, start.metadata.projectsSectionTitle},
        {"custom added",
         [](auto& c, Layout l) { c.addCustomSection(l); },
         [&](auto& e) {
             // A custom section result has two parts, the section and a delete flag. The same
             // callback serves adding, editing and deleting.
             e.customSave({added, false});
         },
         [&](Resume& r) { r.customSections->append(added); },
         u"custom-new"_qs,
         {}},
        {"custom edited",
         [](auto& c, Layout l) { c.editCustomSection(l, 1); },
         [&](auto& e) {
             // Index 1 is "Languages", so "Awards" before it must stay as it was.
             e.customSave({edited, false});
         },
         [&](Resume& r) { (*r.customSections)[1] = edited; },
         u"custom-existing"_qs,
         {}},
        {"custom deleted",
         [](auto& c, Layout l) { c.editSection(l, u"custom-0"_qs); },
         [&](auto& e) {
             // No section together with a set flag means delete. The id custom-0 names the first
             // section, "Awards", and leaves "Languages".
             e.customSave({std::nullopt, true});
         },
         [&](Resume& r) { r.customSections->removeFirst(); },
         u"custom-existing"_qs,
         {}},
    };
    for (const Layout layout : {ResumeViewLayout::Compact, ResumeViewLayout::Expanded}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " layout " << layout);
            // The records belong to the fixture and outlast a round of the loop. Without clearing,
            // the checks on the front entry would see an earlier case.
            editors.openings.clear();
            changes.clear();
            auto controller = make(start);
            // The spy starts before the editor opens, so the single signal expected at the end
            // also shows that opening emits none.
            QSignalSpy changed(controller.get(), &ResumeViewController::changed);
            c.open(*controller, layout);
            ASSERT_EQ(editors.kinds(), QStringList{c.kind});
            EXPECT_EQ(editors.openings.front().layout, layout);
            EXPECT_EQ(editors.openings.front().sectionTitle, c.sectionTitle);
            // Opening an editor reports nothing; only its save does.
            EXPECT_TRUE(changes.isEmpty());

            c.answer(editors);
            // Compares the whole resume, so a change that spilled into another section would fail
            // here.
            Resume expected = start;
            c.expectedChange(expected);
            ASSERT_EQ(changes.size(), 1);
            EXPECT_EQ(changes.front(), expected);
            EXPECT_EQ(controller->shownResume(), expected);
            EXPECT_EQ(changed.count(), 1);
        }
    }
}

TEST_F(ResumeViewControllerTest, EditorsReceiveTheEditedCopysCurrentValues)
{
    auto controller = make(fullResume());
    controller->editCustomSection(ResumeViewLayout::Compact, 1);
    ASSERT_EQ(editors.openings.size(), 1);
    EXPECT_EQ(std::get<ResumeCustomSectionItem>(editors.openings[0].value), fullResume().customSections->at(1));

    const QList<ResumeExperienceItem> experience{{u"Initech"_qs, {}, {}, {}, {}}};
    controller->editExperience(ResumeViewLayout::Compact);
    editors.experienceSave(experience);
    // The edit was not handed back through setResume, so the editor can get "Initech" only from
    // the controller's own copy.
    controller->editExperience(ResumeViewLayout::Expanded);
    EXPECT_EQ(std::get<QList<ResumeExperienceItem>>(editors.openings.back().value), experience);

    controller->addCustomSection(ResumeViewLayout::Compact);
    // A new section starts from an empty value rather than from an existing section.
    EXPECT_EQ(std::get<ResumeCustomSectionItem>(editors.openings.back().value), ResumeCustomSectionItem{});
}

TEST_F(ResumeViewControllerTest, EmptyAndMissingListsAreNotEditable)
{
    // Missing means that the lists were never set, and empty means set but without items. Both
    // must behave alike.
    for (const bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "missing" : "empty");
        Resume resume;
        if (!missing) {
            resume.professionalExperience = QList<ResumeExperienceItem>{};
            resume.education = QList<ResumeEducationItem>{};
            resume.projects = QList<ResumeProjectItem>{};
            resume.customSections = QList<ResumeCustomSectionItem>{};
        }
        editors.openings.clear();
        auto controller = make(resume);
        for (const Layout layout : {ResumeViewLayout::Compact, ResumeViewLayout::Expanded}) {
            controller->editExperience(layout);
            controller->editEducation(layout);
            controller->editProjects(layout);
            // Index 0 is already out of range for an empty list and must be ignored.
            controller->editCustomSection(layout, 0);
            // Opening by id has to refuse the same sections as the direct calls do.
            for (const QString& id : {u"experience"_qs, u"education"_qs, u"projects"_qs, u"custom-0"_qs})
                controller->editSection(layout, id);
        }
        EXPECT_TRUE(editors.openings.isEmpty());
        // The personal information always is.
        controller->editPersonalInfo(ResumeViewLayout::Compact);
        EXPECT_EQ(editors.kinds(), QStringList{u"personal-info"_qs});
        QVariantList ids;
        for (const QVariant& entry : controller->sections())
            ids.append(entry.toMap().value(u"sectionId"_qs));
        // Sections without items are left out of the navigator as well, so only the personal
        // information remains.
        EXPECT_EQ(ids, QVariantList{u"personal-info"_qs});
    }
}

TEST_F(ResumeViewControllerTest, TwoEqualCustomSectionsTheFirstIsActedOn)
{
    Resume resume = fullResume();
    const ResumeCustomSectionItem twin{u"Twin"_qs, u"Same"_qs};
    // The twins sit at 0 and 2 with a different section between them.
    resume.customSections = QList<ResumeCustomSectionItem>{twin, {u"Middle"_qs, {}}, twin};
    auto controller = make(resume);

    // Index 2 is opened, but the result is matched by the section's value, and the first equal one
    // is at 0. So the text at 0 changes and the twin at 2 stays.
    controller->editCustomSection(ResumeViewLayout::Expanded, 2);
    editors.customSave({ResumeCustomSectionItem{u"Twin"_qs, u"Changed"_qs}, false});
    ASSERT_EQ(controller->shownResume().customSections->size(), 3);
    EXPECT_EQ(controller->shownResume().customSections->at(0).sectionContent, u"Changed"_qs);
    EXPECT_EQ(controller->shownResume().customSections->at(2), twin);

    // Only index 2 still equals the twin now, so the delete removes that one and leaves "Changed"
    // and "Middle".
    controller->editCustomSection(ResumeViewLayout::Compact, 2);
    editors.customSave({std::nullopt, true});
    const QList<ResumeCustomSectionItem> left{{u"Twin"_qs, u"Changed"_qs}, {u"Middle"_qs, {}}};
    EXPECT_EQ(*controller->shownResume().customSections, left);
}

TEST_F(ResumeViewControllerTest, AResultForASectionThatChangedMeanwhileIsDropped)
{
    auto controller = make(fullResume());
    controller->editCustomSection(ResumeViewLayout::Expanded, 0);
    // Copied because the next opening replaces the callback held by the editors.
    const auto staleSave = editors.customSave;
    controller->editCustomSection(ResumeViewLayout::Expanded, 0);
    editors.customSave({ResumeCustomSectionItem{u"Awards"_qs, u"Renamed"_qs}, false});
    ASSERT_EQ(changes.size(), 1);

    // This result belongs to "Awards" with its old text, which the second editor has since
    // changed. No equal section is left, so the delete is dropped and both sections stay.
    staleSave({std::nullopt, true});
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(controller->shownResume().customSections->size(), 2);
}

TEST_F(ResumeViewControllerTest, DeletingTheOnlyCustomSectionLeavesAnEmptyList)
{
    Resume resume = fullResume();
    resume.customSections = QList<ResumeCustomSectionItem>{{u"Only"_qs, u"One"_qs}};
    auto controller = make(resume);
    controller->editSection(ResumeViewLayout::Compact, u"custom-0"_qs);
    editors.customSave({std::nullopt, true});
    // The list stays set and becomes empty; it does not turn into a missing one.
    ASSERT_TRUE(controller->shownResume().customSections.has_value());
    EXPECT_TRUE(controller->shownResume().customSections->isEmpty());
    EXPECT_TRUE(controller->customSections().isEmpty());
    // The four left are the personal information, experience, education and projects.
    EXPECT_EQ(controller->sections().size(), 4);
}

TEST_F(ResumeViewControllerTest, ReadOnlyOpensNothingAndShowsTheCallersResume)
{
    auto controller = make(fullResume(), false);
    EXPECT_FALSE(controller->editable());
    for (const Layout layout : {ResumeViewLayout::Compact, ResumeViewLayout::Expanded}) {
        controller->editPersonalInfo(layout);
        controller->editExperience(layout);
        controller->editEducation(layout);
        controller->editProjects(layout);
        controller->addCustomSection(layout);
        controller->editCustomSection(layout, 0);
    }
    EXPECT_TRUE(editors.openings.isEmpty());
    Resume other = fullResume();
    other.personalInfo.name = u"Other"_qs;
    // Read-only stops the user's edits, not the caller, whose new resume is still shown.
    controller->setResume(other);
    EXPECT_EQ(controller->shownResume(), other);
    EXPECT_EQ(controller->name(), u"Other"_qs);
}

TEST_F(ResumeViewControllerTest, AnEqualResumeKeepsTheEditsAnUnequalOneDropsThem)
{
    const Resume start = fullResume();
    auto controller = make(start);
    controller->editPersonalInfo(ResumeViewLayout::Compact);
    ResumePersonalInfo info = start.personalInfo;
    info.name = u"Edited"_qs;
    editors.personalInfoSave(info);

    // Created after the edit, so it counts only the signals that setResume causes.
    QSignalSpy changed(controller.get(), &ResumeViewController::changed);
    // This resume equals the one the caller gave before, though not the edited copy on show. The
    // comparison is with the caller's last resume, so the edited name stays and nothing is
    // emitted.
    controller->setResume(fullResume());
    EXPECT_EQ(controller->name(), u"Edited"_qs);
    EXPECT_EQ(changed.count(), 0);

    Resume other = start;
    other.personalInfo.phone = u"1"_qs;
    // The phone number differs, so the new resume replaces the shown copy as a whole, and the
    // edited name is lost with it.
    controller->setResume(other);
    EXPECT_EQ(controller->shownResume(), other);
    EXPECT_EQ(controller->name(), start.personalInfo.name);
    EXPECT_EQ(changed.count(), 1);
    // Only edits reach the caller; a new resume from it does not.
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(ResumeViewControllerTest, AResultAfterTheControllerWentIsDropped)
{
    auto controller = make(fullResume());
    controller->editPersonalInfo(ResumeViewLayout::Expanded);
    controller->addCustomSection(ResumeViewLayout::Expanded);
    // The editors still hold the callbacks after this, so a late save must find out that its
    // controller is gone and do nothing.
    controller.reset();
    editors.personalInfoSave(ResumePersonalInfo{{}, u"Late"_qs, {}, {}, {}});
    editors.customSave({ResumeCustomSectionItem{u"Late"_qs, {}}, false});
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(ResumeViewControllerTest, TextsAndRowsFollowTheShownResume)
{
    Resume resume = fullResume();
    (*resume.professionalExperience)[1].company.clear();
    auto controller = make(resume);
    const QVariantList experience = controller->experience();
    ASSERT_EQ(experience.size(), 2);
    const QVariantMap first = experience[0].toMap();
    EXPECT_EQ(first.value(u"title"_qs), u"Acme"_qs);
    EXPECT_EQ(first.value(u"subtitle"_qs), u"Engineer"_qs);
    EXPECT_EQ(first.value(u"duration"_qs), u"2020-2023"_qs);
    EXPECT_EQ(first.value(u"location"_qs), u"Beijing"_qs);
    EXPECT_EQ(first.value(u"description"_qs), u"Built things"_qs);
    // A missing company stays empty in the plain title, while the expanded title shows a dash in
    // its place.
    EXPECT_EQ(experience[1].toMap().value(u"title"_qs), QString());
    EXPECT_EQ(experience[1].toMap().value(u"expandedTitle"_qs), u"-"_qs);
    // The subtitle comes from a different field in each section: the role for a project and the
    // degree for an education entry.
    EXPECT_EQ(controller->projects()[0].toMap().value(u"subtitle"_qs), u"Lead"_qs);
    EXPECT_EQ(controller->education()[0].toMap().value(u"subtitle"_qs), u"BSc Physics"_qs);

    QStringList navigator;
    for (const QVariant& entry : controller->sections()) {
        const QVariantMap map = entry.toMap();
        navigator.append(map.value(u"sectionId"_qs).toString() + u'|' + map.value(u"iconName"_qs).toString() + u'|'
                         + map.value(u"title"_qs).toString());
    }
    // Custom sections take their ids from their positions, so deleting one renumbers those after
    // it.
    EXPECT_EQ(navigator,
              (QStringList{u"personal-info|person|Contact Information"_qs, u"experience|work|Experience"_qs,
                           u"education|school|Education"_qs, u"projects|folder|Projects"_qs,
                           u"custom-0|notes|Awards"_qs, u"custom-1|notes|Languages"_qs}));
    // The name is shown as it was typed; only the initial is turned into a capital.
    EXPECT_EQ(controller->expandedName(), u"lin wei"_qs);
    EXPECT_EQ(controller->compactInitial(), u"L"_qs);

    // An empty resume has no name to take a letter from, so a dash and a question mark stand in.
    controller->setResume(Resume{});
    EXPECT_EQ(controller->expandedName(), u"-"_qs);
    EXPECT_EQ(controller->compactInitial(), u"?"_qs);
    EXPECT_FALSE(controller->hasAvatar());
}

} // namespace
} // namespace vantoro
