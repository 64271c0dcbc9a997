/*
 * Runs the section editors against a fake navigator and a scripted dialog presenter. In the
 * compact layout an edit pushes a route whose extra map carries the section and sink objects, and
 * a value delivered to a sink comes back through onSave; in the expanded layout a dialog's view
 * model is edited and then saved, removed or just closed. Callbacks write what they receive into
 * one list of texts, so each test can also tell that nothing came back. Sinks live no longer than
 * their page, and results that arrive after the editors are gone are dropped.
 */
#include "support/printers.h"
#include "support/scripted_dialog_presenter.h"
#include "ui/resume/editors/resume_record_dialog_model.h"
#include "ui/resume/editors/resume_repeated_section_dialog_model.h"
#include "ui/resume/editors/resume_section_edit_sink.h"
#include "ui/resume/editors/routed_resume_section_editors.h"
#include "utils/fake_navigation.h"

#include <QPointer>

#include <gtest/gtest.h>

#include <functional>

namespace vantoro {
namespace {

const ResumeExperienceItem kJob{.company = u"Acme"_qs, .position = u"Engineer"_qs};
const ResumeEducationItem kSchool{.institution = u"MIT"_qs};
const ResumeProjectItem kProject{.name = u"Compiler"_qs};
const ResumeCustomSectionItem kPrizes{.sectionTitle = u"Awards"_qs, .sectionContent = u"Prize"_qs};
// Carries an avatar, which is not among the editable texts, so tests can see whether it survives
// an edit.
const ResumePersonalInfo kPerson{.avatar = u"https://img/a.png"_qs, .name = u"Ann"_qs};

class RoutedResumeSectionEditorsTest : public ::testing::Test {
protected:
    [[nodiscard]] QVariantMap pushedMap() const
    {
        // The extra of the topmost page, or an empty map when nothing is pushed, so lookups after
        // a pop find no key instead of reading a missing page.
        return navigator.stack().empty() ? QVariantMap() : navigator.stack().back()->extra.toMap();
    }
    [[nodiscard]] ResumeSectionEditSink* sink(const QString& key) const
    {
        // Null when the key is absent or holds some other object; tests that use the result
        // directly rely on an earlier check of the map's keys or of the sink.
        return qobject_cast<ResumeSectionEditSink*>(pushedMap().value(key).value<QObject*>());
    }

    test::FakePageNavigator navigator;
    test::ScriptedDialogPresenter dialogs;
    // Must be declared after the navigator and the presenter: members are built in this order and
    // destroyed in reverse, so the editors never outlive the two they refer to.
    RoutedResumeSectionEditors editors{navigator, dialogs};
    // What each onSave received, as text.
    QStringList saved;
};

template<typename T>
std::function<void(T)> recordInto(QStringList& saved)
{
    // Holds the list by reference, so the list has to outlive every callback made from it. T
    // appears only in the return type, so callers have to name it.
    return [&saved](T value) {
        // Tested first because an edit result is not a section itself: section is read only when
        // the result is not a deletion.
        if constexpr (std::is_same_v<T, CustomSectionEditResult>)
            saved.append(value.deleted ? u"deleted"_qs : value.section->toString());
        else if constexpr (requires { value.toString(); })
            saved.append(value.toString());
        else
            saved.append(QString::number(value.size()) + u" items: "_qs
                         + (value.isEmpty() ? QString() : value.first().toString()));
    };
}

TEST_F(RoutedResumeSectionEditorsTest, CompactPushesTheEditorRouteWithItsMapAndTheSinkCallsBack)
{
    struct Case {
        const char* name;
        std::function<void()> edit;
        QString location;
        // In alphabetical order, since a QVariantMap returns its keys sorted, not in the order
        // they were inserted.
        QStringList keys;
        // What the page hands to the sink. For custom sections this is the plain item, which
        // reaches the callback wrapped in a CustomSectionEditResult.
        QVariant edited;
        QString received;
    };
    const auto compact = ResumeViewLayout::Compact;
    const ResumeCustomSectionItem renamed{.sectionTitle = u"Prizes"_qs, .sectionContent = u"Prize"_qs};
    // The two custom section cases differ in more than isNew: an existing section has its own
    // route and is the one case whose map holds onDelete.
    const QList<Case> cases{
        {"personal information",
         [&] { editors.editPersonalInfo(compact, kPerson, u"Me"_qs, recordInto<ResumePersonalInfo>(saved)); },
         u"/resumes/editor/personal-info"_qs,
         {u"onSave"_qs, u"personalInfo"_qs, u"sectionTitle"_qs},
         QVariant::fromValue(ResumePersonalInfo{.name = u"Bo"_qs}),
         ResumePersonalInfo{.name = u"Bo"_qs}.toString()},
        {"experience",
         [&] { editors.editExperience(compact, {kJob}, u"Work"_qs, recordInto<QList<ResumeExperienceItem>>(saved)); },
         u"/resumes/editor/experience"_qs,
         {u"experiences"_qs, u"onSave"_qs, u"sectionTitle"_qs},
         QVariant::fromValue(QList<ResumeExperienceItem>{kJob, {}}),
         u"2 items: "_qs + kJob.toString()},
        {"education",
         [&] { editors.editEducation(compact, {}, u"School"_qs, recordInto<QList<ResumeEducationItem>>(saved)); },
         u"/resumes/editor/education"_qs,
         {u"educationList"_qs, u"onSave"_qs, u"sectionTitle"_qs},
         QVariant::fromValue(QList<ResumeEducationItem>{kSchool}),
         u"1 items: "_qs + kSchool.toString()},
        {"projects",
         [&] {
             editors.editProjects(compact, {kProject}, u"Projects"_qs, recordInto<QList<ResumeProjectItem>>(saved));
         },
         u"/resumes/editor/project"_qs,
         {u"onSave"_qs, u"projects"_qs, u"sectionTitle"_qs},
         QVariant::fromValue(QList<ResumeProjectItem>{}),
         u"0 items: "_qs},
        {"new custom section",
         [&] { editors.editCustomSection(compact, true, {}, recordInto<CustomSectionEditResult>(saved)); },
         u"/resumes/editor/custom-section"_qs,
         {u"isNew"_qs, u"onSave"_qs, u"section"_qs},
         QVariant::fromValue(kPrizes),
         kPrizes.toString()},
        {"existing custom section",
         [&] { editors.editCustomSection(compact, false, kPrizes, recordInto<CustomSectionEditResult>(saved)); },
         u"/resumes/editor/custom-section-existing"_qs,
         {u"isNew"_qs, u"onDelete"_qs, u"onSave"_qs, u"section"_qs},
         QVariant::fromValue(renamed),
         renamed.toString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saved.clear();
        c.edit();
        // Exactly one page shows both that this edit pushed one and that the previous case left
        // none behind; it stops the test on failure because the next line reads the top page.
        ASSERT_EQ(navigator.stack().size(), 1U);
        EXPECT_EQ(navigator.stack().back()->location, c.location);
        EXPECT_EQ(pushedMap().keys(), c.keys);
        EXPECT_TRUE(dialogs.shown().isEmpty());
        // A QPointer turns null when its object is destroyed, which makes the sink's end visible
        // after the pop below.
        const QPointer<ResumeSectionEditSink> onSave = sink(u"onSave"_qs);
        ASSERT_NE(onSave, nullptr);
        // A value of another type than the section's is not handed on.
        onSave->deliver(QVariant(u"not a section"_qs));
        EXPECT_EQ(saved, QStringList());
        navigator.pop({});
        // Checked right after the pop with no event loop in between, so the sink has to be
        // destroyed by then and not merely scheduled for deletion.
        EXPECT_EQ(onSave, nullptr) << "the sink goes with its page";

        // Opens the editor a second time, since the first sink is gone. This also shows that an
        // editor can be reopened after a page that saved nothing.
        c.edit();
        // Delivered while the page is still on the stack, because the pop takes the sink with it.
        sink(u"onSave"_qs)->deliver(c.edited);
        EXPECT_EQ(saved, QStringList{c.received});
        navigator.pop({});
    }
}

TEST_F(RoutedResumeSectionEditorsTest, CompactMapsHoldTheSectionAsGiven)
{
    editors.editPersonalInfo(ResumeViewLayout::Compact, kPerson, u"Me"_qs, recordInto<ResumePersonalInfo>(saved));
    EXPECT_EQ(pushedMap().value(u"personalInfo"_qs).value<ResumePersonalInfo>(), kPerson);
    EXPECT_EQ(pushedMap().value(u"sectionTitle"_qs).toString(), u"Me"_qs);
    navigator.pop({});

    editors.editCustomSection(ResumeViewLayout::Compact, false, kPrizes, recordInto<CustomSectionEditResult>(saved));
    EXPECT_EQ(pushedMap().value(u"section"_qs).value<ResumeCustomSectionItem>(), kPrizes);
    // Compared as a variant, not with toBool, which would give false for a missing key as well.
    EXPECT_EQ(pushedMap().value(u"isNew"_qs), QVariant(false));
    // Deleting reaches onSave as a deletion, with nothing else.
    sink(u"onDelete"_qs)->deliver();
    // The whole list is compared, so a save reported along with the deletion would fail here.
    EXPECT_EQ(saved, QStringList{u"deleted"_qs});
    navigator.pop({});

    editors.editExperience(ResumeViewLayout::Compact, {kJob}, u"Work"_qs,
                           recordInto<QList<ResumeExperienceItem>>(saved));
    // Read back as a typed list, so the map has to hold the items themselves and not a converted
    // form.
    EXPECT_EQ(pushedMap().value(u"experiences"_qs).value<QList<ResumeExperienceItem>>(),
              QList<ResumeExperienceItem>{kJob});
    navigator.pop({});
}

TEST_F(RoutedResumeSectionEditorsTest, ExpandedCallsBackOnlyWithAValue)
{
    const auto expanded = ResumeViewLayout::Expanded;
    // Lambdas, because the presenter's view model changes with each dialog; the cast gives null
    // when the open dialog is of the other kind.
    const auto asRecord = [&] { return qobject_cast<ResumeRecordDialogModel*>(dialogs.viewModel()); };
    const auto asList = [&] { return qobject_cast<ResumeRepeatedSectionDialogModel*>(dialogs.viewModel()); };

    // Closed from Cancel, the close control or Esc: nothing comes back.
    editors.editPersonalInfo(expanded, kPerson, u"Me"_qs, recordInto<ResumePersonalInfo>(saved));
    ASSERT_NE(asRecord(), nullptr);
    asRecord()->setText(0, u"Bo"_qs);
    dialogs.close();
    editors.editProjects(expanded, {kProject}, u"Projects"_qs, recordInto<QList<ResumeProjectItem>>(saved));
    ASSERT_NE(asList(), nullptr);
    // An item is added before closing so that there is a change to lose; an untouched dialog would
    // not show that unsaved edits are dropped.
    asList()->add();
    dialogs.close();
    editors.editCustomSection(expanded, false, kPrizes, recordInto<CustomSectionEditResult>(saved));
    dialogs.close();
    // Covers the three dialogs above at once, and the empty stack shows that the expanded layout
    // pushes no page.
    EXPECT_EQ(saved, QStringList());
    EXPECT_TRUE(navigator.stack().empty());

    // Saved: the edited value, the avatar as it came.
    editors.editPersonalInfo(expanded, kPerson, u"Me"_qs, recordInto<ResumePersonalInfo>(saved));
    asRecord()->setText(0, u"Bo"_qs);
    asRecord()->save();
    dialogs.close();
    // Only the text at index 0 was edited, so the name changes while the avatar, which the dialog
    // has no field for, must come from the value passed in.
    const ResumePersonalInfo renamed{.avatar = kPerson.avatar, .name = u"Bo"_qs};
    EXPECT_EQ(saved, QStringList{renamed.toString()});

    saved.clear();
    editors.editEducation(expanded, {}, u"School"_qs, recordInto<QList<ResumeEducationItem>>(saved));
    EXPECT_EQ(asList()->title(), u"School"_qs);
    asList()->save();
    dialogs.close();
    // An empty section opens with one empty item in the dialog, so saving it untouched returns one
    // item and not an empty list.
    EXPECT_EQ(saved, QStringList{u"1 items: "_qs + ResumeEducationItem{}.toString()});

    saved.clear();
    editors.editCustomSection(expanded, false, kPrizes, recordInto<CustomSectionEditResult>(saved));
    EXPECT_TRUE(asRecord()->canDelete());
    asRecord()->remove();
    dialogs.close();
    editors.editCustomSection(expanded, true, {}, recordInto<CustomSectionEditResult>(saved));
    EXPECT_FALSE(asRecord()->canDelete());
    // A new section can't be deleted, so remove has no effect here: the dialog can still be edited
    // and saved, and no second "deleted" is recorded.
    asRecord()->remove();
    // Index 1 is sectionContent; the title stays empty, and the section is saved all the same.
    asRecord()->setText(1, u"Chess"_qs);
    asRecord()->save();
    dialogs.close();
    EXPECT_EQ(saved, (QStringList{u"deleted"_qs, ResumeCustomSectionItem{.sectionContent = u"Chess"_qs}.toString()}));
    // Seven dialogs over the whole test, closed ones included, as shown keeps its history. The two
    // repeated ones are projects and education; personal information and custom sections use the
    // record dialog.
    EXPECT_EQ(
        dialogs.shown(),
        (QStringList{u"ResumeRecordDialog.qml"_qs, u"ResumeRepeatedSectionDialog.qml"_qs, u"ResumeRecordDialog.qml"_qs,
                     u"ResumeRecordDialog.qml"_qs, u"ResumeRepeatedSectionDialog.qml"_qs, u"ResumeRecordDialog.qml"_qs,
                     u"ResumeRecordDialog.qml"_qs}));
}

TEST(RoutedResumeSectionEditorsLifetimeTest, ADialogEndingAfterTheEditorsAreGoneIsDropped)
{
    // Declared outside the inner block so that the navigator, the presenter and the list outlive
    // the editors; the fixture would keep its editors alive to the end.
    test::FakePageNavigator navigator;
    test::ScriptedDialogPresenter dialogs;
    QStringList saved;
    {
        RoutedResumeSectionEditors editors(navigator, dialogs);
        editors.editExperience(ResumeViewLayout::Expanded, {kJob}, u"Work"_qs,
                               recordInto<QList<ResumeExperienceItem>>(saved));
        // Leaves a page on the stack beside the open dialog, so both kinds of pending edit are
        // there when the block destroys the editors.
        editors.editPersonalInfo(ResumeViewLayout::Compact, kPerson, u"Me"_qs, recordInto<ResumePersonalInfo>(saved));
    }
    // The dialog's model is still reachable through the presenter and can be saved; it is the way
    // back to the callback that has ended, which is why saved stays empty.
    qobject_cast<ResumeRepeatedSectionDialogModel*>(dialogs.viewModel())->save();
    dialogs.close();
    // The page's sinks went with the editors; its closing finds none to release.
    navigator.pop({});
    EXPECT_EQ(saved, QStringList());
}

} // namespace
} // namespace vantoro
