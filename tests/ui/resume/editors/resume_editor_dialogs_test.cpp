/*
 * Opens the resume section editors as dialogs in a wide window and checks what they show and what
 * they hand back through their callbacks. The fixture builds a host page, a presenter on that
 * page, and the editors on top of the navigator and the presenter. A test calls an edit method
 * with the Expanded layout, waits until the save button is visible, types and clicks by
 * objectName, then waits for the callback to fill an optional. An optional that stays empty means
 * that nothing was handed back, so one that is shared between rounds has to be reset before a new
 * save is awaited.
 */
#include "support/printers.h"
#include "ui/keyboard_focus.h"
#include "ui/resume/editors/resume_editor_fixture.h"
#include "ui/resume/editors/routed_resume_section_editors.h"
#include "utils/fake_navigation.h"
#include "utils/qml_dialog_presenter.h"

#include <gtest/gtest.h>

#include <optional>

namespace vantoro {
namespace {

// Position and duration are both set, so the entry's subtitle shows them joined, as in "Dev ·
// 2019".
const ResumeExperienceItem kAcme{.company = u"Acme"_qs, .position = u"Dev"_qs, .duration = u"2019"_qs};

// The position is derived from the company, "A" giving "A role", so a test can tell that two form
// fields moved to the same item.
QList<ResumeExperienceItem> jobs(const QStringList& companies)
{
    QList<ResumeExperienceItem> all;
    for (const QString& company : companies)
        all.append({.company = company, .position = company + u" role"_qs});
    return all;
}

// The window lives in the EditorWindow base, so it is built before the presenter and editors and
// outlives them.
class ResumeEditorDialogTest : public ::testing::Test, public test::EditorWindow {
protected:
    // The base constructor has already applied the English texts, so tests can compare titles with
    // English literals.
    ResumeEditorDialogTest()
        : EditorWindow({1280, 832})
    {
        QQuickItem* host = window.load(u"Rectangle { color: Theme.pageBackground }"_qs);
        presenter.emplace(window.engine(), *host);
        editors.emplace(navigator, *presenter);
    }

    // Waits for the dialog and its form.
    void expectOpen()
    {
        // The visible save button stands for an open dialog. A failed assertion here leaves just
        // this helper, and the calling test runs on.
        ASSERT_TRUE(test::eventually([&] { return visible(u"resumeDialogSave"_qs); }));
    }
    [[nodiscard]] bool closed()
    {
        return test::eventually([&] { return !visible(u"resumeDialogSave"_qs); });
    }
    void editJobs(QList<ResumeExperienceItem> items)
    {
        // An empty list opens on one blank entry, so 0 items wait for 1 entry and 3 items wait for
        // 3. The size has to be read before the list is moved away below.
        const qsizetype shown = std::max<qsizetype>(1, items.size());
        editors->editExperience(ResumeViewLayout::Expanded, std::move(items), u"Work"_qs,
                                [this](QList<ResumeExperienceItem> saved) { savedJobs = std::move(saved); });
        expectOpen();
        // Waited for separately, because a visible save button says nothing about how many entries
        // the list has built.
        ASSERT_TRUE(test::eventually([&] { return entries().size() == shown; }));
    }
    [[nodiscard]] QList<QQuickItem*> entries() const { return column(u"resumeRepeatedEntry"_qs); }
    // Each entry as its name and subtitle, the selected one marked.
    [[nodiscard]] QStringList entryLines() const
    {
        QStringList lines;
        for (QQuickItem* entry : entries()) {
            const QString subtitle = entry->property("subtitle").toString();
            // Gives "> Acme | Dev · 2019" for a selected entry, and just the title when the
            // subtitle is empty.
            lines.append((entry->property("selected").toBool() ? u"> "_qs : QString())
                         + entry->property("title").toString()
                         + (subtitle.isEmpty() ? QString() : u" | "_qs + subtitle));
        }
        return lines;
    }

    test::FakePageNavigator navigator;
    std::optional<QmlDialogPresenter> presenter;
    // Declared after the navigator and the presenter it was built from, so that it is destroyed
    // before them.
    std::optional<RoutedResumeSectionEditors> editors;
    std::optional<QList<ResumeExperienceItem>> savedJobs;
};

TEST_F(ResumeEditorDialogTest, AListWithoutItemsOpensOnOneEmptySelectedItem)
{
    std::optional<QList<ResumeProjectItem>> saved;
    editors->editProjects(ResumeViewLayout::Expanded, {}, u"Projects"_qs,
                          [&](QList<ResumeProjectItem> projects) { saved = std::move(projects); });
    expectOpen();
    EXPECT_EQ(textOf(u"adaptiveAppDialogTitle"_qs), u"Projects"_qs);
    EXPECT_EQ(entryLines(), QStringList{u"> Projects 1"_qs});
    EXPECT_EQ(textOf(u"resumeDialogField_name"_qs), u""_qs);
    EXPECT_EQ(textOf(u"resumeDialogField_description"_qs), u""_qs);
    click(u"resumeDialogSave"_qs);
    ASSERT_TRUE(closed());
    // The callback may come after the dialog has gone from view, so it gets a wait of its own.
    ASSERT_TRUE(test::eventually([&] { return saved.has_value(); }));
    // The blank item shown on opening is part of the result: an empty list comes back as a list of
    // one default item.
    EXPECT_EQ(*saved, QList<ResumeProjectItem>{ResumeProjectItem{}});
    EXPECT_EQ(window.warnings(), QStringList());
}

TEST_F(ResumeEditorDialogTest, EntryNamesFollowTheTyping)
{
    editJobs({});
    // The steps build on each other in one open dialog, so each expected entry also contains what
    // the earlier steps typed.
    struct Step {
        QString field;
        QString typed;
        QString entry;
    };
    // While the company is empty the entry falls back to the section title and its number, "Work
    // 1". Position and duration form the subtitle, the location leaves the entry unchanged, and
    // typing the company replaces the fallback name.
    for (const Step& step : QList<Step>{
             {u"resumeDialogField_position"_qs, u"Dev"_qs, u"> Work 1 | Dev"_qs},
             {u"resumeDialogField_duration"_qs, u"2020"_qs, u"> Work 1 | Dev · 2020"_qs},
             {u"resumeDialogField_location"_qs, u"Oslo"_qs, u"> Work 1 | Dev · 2020"_qs},
             {u"resumeDialogField_company"_qs, u"Acme"_qs, u"> Acme | Dev · 2020"_qs},
         }) {
        SCOPED_TRACE(step.entry.toStdString());
        type(step.field, step.typed);
        EXPECT_EQ(entryLines(), QStringList{step.entry});
    }
    click(u"resumeDialogSave"_qs);
    ASSERT_TRUE(test::eventually([&] { return savedJobs.has_value(); }));
    EXPECT_EQ(*savedJobs,
              (QList<ResumeExperienceItem>{
                  {.company = u"Acme"_qs, .position = u"Dev"_qs, .duration = u"2020"_qs, .location = u"Oslo"_qs}}));
}

TEST_F(ResumeEditorDialogTest, AddDeleteAndSelectKeepAnItemUnderTheForm)
{
    struct Case {
        const char* name;
        QStringList start;
        // Index of the entry clicked before the button is pressed, counted in the starting list.
        int select;
        // The button pressed after selecting.
        QString button;
        // The expected entry names afterwards, without subtitles but with the selection mark.
        QStringList entries;
        // The expected company in the form afterwards, empty for a blank item.
        QString form;
    };
    // Deleting B from A, B, C selects C, which moved into its place. Deleting C, the last one,
    // selects B before it. Deleting the only item leaves a blank one in its stead, and adding
    // selects the new item at the end.
    for (const Case& c : QList<Case>{
             {"deleting the second of three",
              {u"A"_qs, u"B"_qs, u"C"_qs},
              1,
              u"resumeDialogDelete"_qs,
              {u"A"_qs, u"> C"_qs},
              u"C"_qs},
             {"deleting the last of three",
              {u"A"_qs, u"B"_qs, u"C"_qs},
              2,
              u"resumeDialogDelete"_qs,
              {u"A"_qs, u"> B"_qs},
              u"B"_qs},
             {"deleting the only item", {u"A"_qs}, 0, u"resumeDialogDelete"_qs, {u"> Work 1"_qs}, u""_qs},
             {"adding", {u"A"_qs, u"B"_qs}, 0, u"resumeRepeatedAdd"_qs, {u"A"_qs, u"B"_qs, u"> Work 3"_qs}, u""_qs},
         }) {
        SCOPED_TRACE(c.name);
        // Without this the wait after saving would be met at once by the previous round's result.
        savedJobs.reset();
        editJobs(jobs(c.start));
        ASSERT_EQ(entries().size(), c.start.size());
        window.click(entries().at(c.select));
        EXPECT_EQ(textOf(u"resumeDialogField_company"_qs), c.start.at(c.select));
        click(c.button);
        window.settle();
        QStringList names;
        // Keeps the part before the separator, so "> C | C role" becomes "> C".
        for (const QString& line : entryLines())
            names.append(line.section(u" | "_qs, 0, 0));
        EXPECT_EQ(names, c.entries);
        EXPECT_EQ(textOf(u"resumeDialogField_company"_qs), c.form);
        // Follows the rule in jobs(): company "C" comes with "C role", while a blank item has
        // neither.
        EXPECT_EQ(textOf(u"resumeDialogField_position"_qs), c.form.isEmpty() ? QString() : c.form + u" role"_qs);
        click(u"resumeDialogSave"_qs);
        ASSERT_TRUE(test::eventually([&] { return savedJobs.has_value(); }));
        // Blank items are handed back as well, so deleting the only job still saves a list of one.
        EXPECT_EQ(savedJobs->size(), c.entries.size());
    }
    EXPECT_EQ(window.warnings(), QStringList());
}

TEST_F(ResumeEditorDialogTest, CancelCloseAndEscReturnNothingAndATapOutsideDoesNothing)
{
    // Each way out is tried on a single record and on a list, both with unsaved edits in the form.
    for (const QString& way : {u"resumeDialogCancel"_qs, u"adaptiveAppDialogClose"_qs, u"Esc"_qs}) {
        SCOPED_TRACE(way.toStdString());
        std::optional<ResumePersonalInfo> info;
        editors->editPersonalInfo(ResumeViewLayout::Expanded, {.name = u"Ann"_qs}, u"About"_qs,
                                  [&](ResumePersonalInfo saved) { info = saved; });
        expectOpen();
        type(u"resumeDialogField_name"_qs, u"e"_qs);
        // The tap comes after an edit, and the dialog must still be there afterwards.
        tapOutside();
        window.settle();
        EXPECT_TRUE(visible(u"resumeDialogSave"_qs));
        if (way == u"Esc")
            press(Qt::Key_Escape);
        else
            click(way);
        ASSERT_TRUE(closed());

        editJobs({kAcme});
        type(u"resumeDialogField_company"_qs, u"!"_qs);
        click(u"resumeRepeatedAdd"_qs);
        tapOutside();
        window.settle();
        EXPECT_TRUE(visible(u"resumeDialogSave"_qs));
        if (way == u"Esc")
            press(Qt::Key_Escape);
        else
            click(way);
        ASSERT_TRUE(closed());
        // A few turns of the event loop give a late callback time to arrive. Without them the two
        // empty optionals could just mean that it was still on its way.
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
        EXPECT_FALSE(info.has_value());
        EXPECT_FALSE(savedJobs.has_value());
    }
    // The editors were opened in the Expanded layout, which must use dialogs and push no page.
    EXPECT_TRUE(navigator.stack().empty());
    EXPECT_EQ(window.warnings(), QStringList());
}

TEST_F(ResumeEditorDialogTest, SaveWithoutEditsReturnsWhatCameInAndThePersonalAvatar)
{
    editJobs({kAcme});
    EXPECT_EQ(entryLines(), QStringList{u"> Acme | Dev · 2019"_qs});
    click(u"resumeDialogSave"_qs);
    ASSERT_TRUE(test::eventually([&] { return savedJobs.has_value(); }));
    EXPECT_EQ(*savedJobs, QList<ResumeExperienceItem>{kAcme});

    std::optional<ResumePersonalInfo> info;
    // The avatar and the other field are not touched in the dialog, so the result shows whether
    // untouched values survive a save.
    const ResumePersonalInfo ann{.avatar = u"https://img/ann.png"_qs, .name = u"Ann"_qs, .other = u"x"_qs};
    editors->editPersonalInfo(ResumeViewLayout::Expanded, ann, u"About"_qs,
                              [&](ResumePersonalInfo saved) { info = saved; });
    expectOpen();
    EXPECT_EQ(textOf(u"adaptiveAppDialogTitle"_qs), u"About"_qs);
    // A single record cannot be removed from its dialog, unlike an item of a list.
    EXPECT_FALSE(visible(u"resumeDialogDelete"_qs));
    type(u"resumeDialogField_phone"_qs, u"555"_qs);
    click(u"resumeDialogSave"_qs);
    ASSERT_TRUE(test::eventually([&] { return info.has_value(); }));
    EXPECT_EQ(*info,
              (ResumePersonalInfo{.avatar = ann.avatar, .name = u"Ann"_qs, .phone = u"555"_qs, .other = u"x"_qs}));
}

TEST_F(ResumeEditorDialogTest, CustomSectionsNewAndExisting)
{
    struct Case {
        const char* name;
        bool isNew;
        ResumeCustomSectionItem section;
        QString title;
        // Pressed to end the dialog.
        QString button;
        // Compared as a whole with what the callback delivered.
        std::optional<CustomSectionEditResult> result;
    };
    const ResumeCustomSectionItem awards{.sectionTitle = u"Awards"_qs, .sectionContent = u"Prize"_qs};
    // Saving returns the section with deleted false, while deleting returns no section and deleted
    // true. An existing section without a title gets the same dialog title as a new one, so the
    // delete button is what tells the two apart.
    for (const Case& c : QList<Case>{
             {"new",
              true,
              {},
              u"Add custom section"_qs,
              u"resumeDialogSave"_qs,
              CustomSectionEditResult{.section = ResumeCustomSectionItem{}, .deleted = false}},
             {"existing, deleted", false, awards, u"Awards"_qs, u"resumeDialogDelete"_qs,
              CustomSectionEditResult{.section = std::nullopt, .deleted = true}},
             {"existing without a title",
              false,
              {.sectionContent = u"x"_qs},
              u"Add custom section"_qs,
              u"resumeDialogSave"_qs,
              CustomSectionEditResult{.section = ResumeCustomSectionItem{.sectionContent = u"x"_qs}, .deleted = false}},
         }) {
        SCOPED_TRACE(c.name);
        std::optional<CustomSectionEditResult> result;
        editors->editCustomSection(ResumeViewLayout::Expanded, c.isNew, c.section,
                                   [&](CustomSectionEditResult edited) { result = std::move(edited); });
        expectOpen();
        EXPECT_EQ(textOf(u"adaptiveAppDialogTitle"_qs), c.title);
        EXPECT_EQ(visible(u"resumeDialogDelete"_qs), !c.isNew);
        // The content comes from the section passed in, so a new section starts with an empty
        // field.
        EXPECT_EQ(textOf(u"resumeDialogField_sectionContent"_qs), c.section.sectionContent);
        click(c.button);
        ASSERT_TRUE(closed());
        ASSERT_TRUE(test::eventually([&] { return result.has_value(); }));
        EXPECT_EQ(result, c.result);
    }
    EXPECT_EQ(window.warnings(), QStringList());
}

TEST_F(ResumeEditorDialogTest, TabReachesEveryControlWithItsFocusShown)
{
    editJobs({kAcme});
    // Listed in the expected tab order, since the visited names are compared with this list in
    // sequence.
    const QStringList names{u"adaptiveAppDialogClose"_qs,
                            u"resumeRepeatedAdd"_qs,
                            u"resumeRepeatedEntry"_qs,
                            u"resumeDialogField_company"_qs,
                            u"resumeDialogField_position"_qs,
                            u"resumeDialogField_duration"_qs,
                            u"resumeDialogField_location"_qs,
                            u"resumeDialogField_description"_qs,
                            u"resumeDialogDelete"_qs,
                            u"resumeDialogCancel"_qs,
                            u"resumeDialogSave"_qs};
    QStringList visited;
    // One press per name: a full round visits each control once and neither skips nor repeats one.
    for (int press = 0; press < names.size(); ++press) {
        // Tabs go one at a time so that the focus mark can be checked at each stop.
        visited.append(test::tabThrough(window, names, 1));
        QQuickItem* focused = window.window().activeFocusItem();
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(test::showsFocus(*focused)) << visited.last().toStdString();
    }
    // The order wraps; where it starts depends on where the dialog put the focus.
    const qsizetype start = names.indexOf(visited.first());
    ASSERT_GE(start, 0) << visited.first().toStdString();
    // Compares with the list rotated to the first stop. If that was index 3, the expected order is
    // names 3 to 10, then 0 to 2.
    EXPECT_EQ(visited, names.mid(start) + names.mid(0, start));
    press(Qt::Key_Escape);
    ASSERT_TRUE(closed());
}

} // namespace
} // namespace vantoro
