/*
 * Checks the section editors' rules without loading any QML: how a working list adds, removes and
 * selects items, which fields each section kind has, their labels and input hints, the custom
 * section titles, and the rows the items model shows. An item travels as a list of texts, one per
 * field, so a text's index is what ties the field table, the conversions to and from a section
 * value, and setText together. The list rules are tried on the plain working list first, then
 * through the model, where roles and the selection signal come in.
 */
#include "support/printers.h"
#include "ui/installed_texts.h"
#include "ui/resume/editors/resume_editor_fields.h"
#include "ui/resume/editors/resume_editor_items_model.h"
#include "ui/resume/editors/resume_working_list.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Emptiness = ResumeWorkingList::Emptiness;

// Items named by their first text, the rest empty.
QList<QStringList> named(const QStringList& names, int fields = 5)
{
    // No names gives no items at all, which is not the same as one item with an empty name; the
    // two cases that open an empty list rely on that difference.
    QList<QStringList> items;
    for (const QString& name : names) {
        QStringList texts(fields);
        // Needs at least one field. The default of 5 is the width of the experience, education and
        // project tables.
        texts[0] = name;
        items.append(texts);
    }
    return items;
}

QStringList firstTexts(const QList<QStringList>& items)
{
    QStringList names;
    // value(0) gives an empty text for an item without fields, where indexing would be out of
    // range.
    for (const QStringList& texts : items)
        names.append(texts.value(0));
    return names;
}

TEST(ResumeEditorRulesTest, WorkingListKeepsItsInvariants)
{
    enum class Step { add, removeSelected, removeFirst, selectSecond };
    struct Case {
        const char* name;
        QStringList start;
        Emptiness emptiness;
        // Applied before the step. On a page's empty list there is no item to select, so that
        // call's result is not checked.
        int selectedBefore;
        Step step;
        QStringList items;
        // Stays 0 even when no items are left, so 0 alone does not mean that an item exists.
        int selected;
    };
    const QList<Case> cases{
        {"the dialog opens an empty list with one empty item",
         {},
         Emptiness::keepsOneItem,
         0,
         Step::selectSecond,
         {u""_qs},
         0},
        {"a page opens an empty list empty", {}, Emptiness::allowed, 0, Step::selectSecond, {}, 0},
        {"adding appends an empty item and selects it",
         {u"a"_qs, u"b"_qs},
         Emptiness::keepsOneItem,
         0,
         Step::add,
         {u"a"_qs, u"b"_qs, u""_qs},
         2},
        {"deleting the selected middle item keeps the position",
         {u"a"_qs, u"b"_qs, u"c"_qs},
         Emptiness::keepsOneItem,
         1,
         Step::removeSelected,
         {u"a"_qs, u"c"_qs},
         1},
        {"deleting the selected last item selects the new last",
         {u"a"_qs, u"b"_qs, u"c"_qs},
         Emptiness::keepsOneItem,
         2,
         Step::removeSelected,
         {u"a"_qs, u"b"_qs},
         1},
        {"deleting the only item leaves one empty item",
         {u"a"_qs},
         Emptiness::keepsOneItem,
         0,
         Step::removeSelected,
         {u""_qs},
         0},
        {"a page may lose its last card", {u"a"_qs}, Emptiness::allowed, 0, Step::removeSelected, {}, 0},
        {"deleting the first of three moves the rest up",
         {u"a"_qs, u"b"_qs, u"c"_qs},
         Emptiness::allowed,
         0,
         Step::removeFirst,
         {u"b"_qs, u"c"_qs},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResumeWorkingList list(named(c.start), 5, c.emptiness);
        // Positions the selection first, because removeSelected takes its row from it and the
        // cases differ in whether that row is in the middle, last or alone.
        list.select(c.selectedBefore);
        switch (c.step) {
        case Step::add:
            list.append();
            break;
        case Step::removeSelected:
            // Removal keeps the position and clamps it to the new last row: with a, b, c and row 1
            // selected, row 1 is then c; with row 2 selected, two items remain and the selection
            // drops to 1. Removing the only item of a list that keeps one still returns true,
            // since its texts are replaced by empty ones.
            EXPECT_TRUE(list.remove(list.selected()));
            break;
        case Step::removeFirst:
            EXPECT_TRUE(list.remove(0));
            break;
        case Step::selectSecond:
            // Row 1 is past the end in both opening cases, with one item or none, so select
            // refuses it and the selection stays at 0.
            EXPECT_FALSE(list.select(1));
            break;
        }
        EXPECT_EQ(firstTexts(list.items()), c.items);
        EXPECT_EQ(list.selected(), c.selected);
        // Items the list makes itself, on opening, adding or refilling, must have the full width
        // too, or later edits by field index would miss.
        for (const QStringList& texts : list.items())
            EXPECT_EQ(texts.size(), 5);
    }
}

TEST(ResumeEditorRulesTest, TextsAreKeptAsTypedAndOutsideEditsChangeNothing)
{
    ResumeWorkingList list(named({u"a"_qs}), 5, Emptiness::allowed);
    EXPECT_TRUE(list.setText(0, 4, u"  two\nlines  "_qs));
    // The same text again returns false: the result tells whether something changed, not whether
    // the row and field exist.
    EXPECT_FALSE(list.setText(0, 4, u"  two\nlines  "_qs));
    EXPECT_FALSE(list.setText(1, 0, u"x"_qs));
    // With five fields the valid indexes are 0 to 4, so 5 is the first one outside; likewise row 1
    // is the first outside a list of one item.
    EXPECT_FALSE(list.setText(0, 5, u"x"_qs));
    EXPECT_FALSE(list.remove(1));
    // Compares whole items, so a refused edit that still touched some text would show, as would
    // trimming or a lost line break.
    EXPECT_EQ(list.items(), (QList<QStringList>{{u"a"_qs, {}, {}, {}, u"  two\nlines  "_qs}}));
}

TEST(ResumeEditorRulesTest, FieldTablesFollowEachKindsMembers)
{
    const auto keys = [](const ResumeEditorKind& kind) {
        QStringList all;
        // Packs each field into key:pageLines/dialogLines, so one comparison covers the order, the
        // keys and both line counts; description:5/6 is 5 on the page and 6 in the dialog.
        for (const ResumeEditorField& field : kind.fields)
            all.append(field.key + u':' + QString::number(field.pageLines) + u'/' + QString::number(field.dialogLines));
        return all;
    };
    EXPECT_EQ(keys(ResumeEditorTable<ResumePersonalInfo>::kind()),
              (QStringList{u"name:1/1"_qs, u"phone:1/1"_qs, u"email:1/1"_qs, u"other:3/3"_qs}));
    EXPECT_EQ(keys(ResumeEditorTable<ResumeExperienceItem>::kind()),
              (QStringList{u"company:1/1"_qs, u"position:1/1"_qs, u"duration:1/1"_qs, u"location:1/1"_qs,
                           u"description:5/6"_qs}));
    EXPECT_EQ(keys(ResumeEditorTable<ResumeEducationItem>::kind()),
              (QStringList{u"institution:1/1"_qs, u"degreeProgram:1/1"_qs, u"duration:1/1"_qs, u"location:1/1"_qs,
                           u"description:5/6"_qs}));
    EXPECT_EQ(
        keys(ResumeEditorTable<ResumeProjectItem>::kind()),
        (QStringList{u"name:1/1"_qs, u"role:1/1"_qs, u"duration:1/1"_qs, u"location:1/1"_qs, u"description:5/6"_qs}));
    EXPECT_EQ(keys(ResumeEditorTable<ResumeCustomSectionItem>::kind()),
              (QStringList{u"sectionTitle:1/1"_qs, u"sectionContent:0/8"_qs}));

    // Each field edits the member its key names, and the others stay.
    const ResumeEducationItem school{.institution = u"MIT"_qs,
                                     .location = u"Boston"_qs,
                                     .degreeProgram = u"BSc CS"_qs,
                                     .duration = u"2010-2014"_qs,
                                     .description = u"Thesis"_qs};
    // The table's order is not the struct's: location is declared second but is the fourth text,
    // and degreeProgram is the second. The texts are pinned here because a round trip alone would
    // also pass if both conversions swapped the same two fields.
    EXPECT_EQ(editorTextsOf(school),
              (QStringList{u"MIT"_qs, u"BSc CS"_qs, u"2010-2014"_qs, u"Boston"_qs, u"Thesis"_qs}));
    EXPECT_EQ(editorItemOf<ResumeEducationItem>(editorTextsOf(school)), school);
    // The avatar has no field in the table, so it can't come from the texts; the conversion takes
    // it from the value passed as the second argument, while the four texts replace the rest.
    const ResumePersonalInfo info{.avatar = u"https://a/b.png"_qs, .name = u"Ann"_qs};
    EXPECT_EQ(
        editorItemOf(QStringList{u"Bo"_qs, u"1"_qs, u"e"_qs, u"o"_qs}, info),
        (ResumePersonalInfo{
            .avatar = u"https://a/b.png"_qs, .name = u"Bo"_qs, .phone = u"1"_qs, .email = u"e"_qs, .other = u"o"_qs}));
}

TEST(ResumeEditorRulesTest, LabelsAndKeyboardsInBothLanguages)
{
    // The fields are built inside the lambda so that each language gets its own lookup; a list
    // built once outside would carry one language's labels into both results.
    const auto labels = [] {
        QStringList all;
        for (const QVariant& field :
             editorFieldsForQml(ResumeEditorTable<ResumeEducationItem>::kind(), ResumeEditorForm::page))
            all.append(field.toMap().value(u"label"_qs).toString());
        return all;
    };
    const auto [zh, en] = test::inBothLanguages(labels);
    EXPECT_EQ(zh, (QStringList{u"学校"_qs, u"学位 & 专业"_qs, u"时间"_qs, u"地点"_qs, u"描述"_qs}));
    EXPECT_EQ(en, (QStringList{u"School"_qs, u"Degree & Major"_qs, u"Date"_qs, u"Location"_qs, u"Description"_qs}));

    const QVariantList personal
        = editorFieldsForQml(ResumeEditorTable<ResumePersonalInfo>::kind(), ResumeEditorForm::dialog);
    QList<int> hints;
    for (const QVariant& field : personal)
        hints.append(field.toMap().value(u"inputHints"_qs).toInt());
    // Follows the table's order of name, phone, email and other; the last is the field with three
    // lines, hence the multi-line hint.
    EXPECT_EQ(hints,
              (QList<int>{Qt::ImhNone, Qt::ImhDialableCharactersOnly, Qt::ImhEmailCharactersOnly, Qt::ImhMultiLine}));
}

TEST(ResumeEditorRulesTest, CustomSectionTitles)
{
    // Has to stay alive for the whole test, since the expected fallback title is the English text.
    const test::InstalledTexts texts(u"en"_qs);
    struct Case {
        bool isNew;
        QString sectionTitle;
        ResumeEditorForm form;
        QString expected;
    };
    const QString add = u"Add custom section"_qs;
    // A new section gets the add title whatever its own title says. An existing one shows its own
    // title, and the forms part only when that is empty: the page leaves it empty, the dialog
    // falls back to the add title.
    for (const Case& c : QList<Case>{
             {true, u""_qs, ResumeEditorForm::page, add},
             {true, u"Awards"_qs, ResumeEditorForm::dialog, add},
             {false, u"Awards"_qs, ResumeEditorForm::page, u"Awards"_qs},
             {false, u"Awards"_qs, ResumeEditorForm::dialog, u"Awards"_qs},
             {false, u""_qs, ResumeEditorForm::page, u""_qs},
             {false, u""_qs, ResumeEditorForm::dialog, add},
         }) {
        SCOPED_TRACE(c.sectionTitle.toStdString() + (c.isNew ? " new" : " existing"));
        EXPECT_EQ(customSectionEditorTitle(c.isNew, c.sectionTitle, c.form), c.expected);
    }
}

TEST(ResumeEditorRulesTest, EntriesAreNamedAsTheirTextsAreTyped)
{
    const ResumeEditorKind& experience = ResumeEditorTable<ResumeExperienceItem>::kind();
    // Starts from no items, but keepsOneItem gives the model one empty row, which the steps below
    // edit as row 0.
    ResumeEditorItemsModel model(experience, u"Work"_qs,
                                 ResumeWorkingList({}, experience.fields.size(), Emptiness::keepsOneItem));
    // Attached before the first edit so that it watches every change made below; in Fatal mode a
    // broken model contract ends the run at once.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const auto entry = [&](int row) -> QString {
        const QModelIndex at = model.index(row);
        return at.data(ResumeEditorItemsModel::TitleRole).toString() + u" | "_qs
            + at.data(ResumeEditorItemsModel::SubtitleRole).toString();
    };
    struct Step {
        int field;
        QString text;
        QString entry;
    };
    // The steps build on each other. Without a company the title is the section title and the
    // row's one-based position; the subtitle joins position and duration with a dot and drops
    // whichever is empty. So clearing field 1 turns "Engineer · 2020" into "2020", field 0 then
    // replaces "Work 1", and the location in field 3 changes nothing.
    for (const Step& step : QList<Step>{
             {1, u"Engineer"_qs, u"Work 1 | Engineer"_qs},
             {2, u"2020"_qs, u"Work 1 | Engineer · 2020"_qs},
             {1, u""_qs, u"Work 1 | 2020"_qs},
             {0, u"Acme"_qs, u"Acme | 2020"_qs},
             {3, u"Paris"_qs, u"Acme | 2020"_qs},
         }) {
        SCOPED_TRACE(step.entry.toStdString());
        model.setText(0, step.field, step.text);
        EXPECT_EQ(entry(0), step.entry);
    }

    // Positions and the selection follow additions and deletions.
    QSignalSpy selection(&model, &ResumeEditorItemsModel::selectedIndexChanged);
    model.append();
    model.append();
    EXPECT_EQ(model.selectedIndex(), 2);
    EXPECT_EQ(entry(2), u"Work 3 | "_qs);
    EXPECT_TRUE(model.select(1));
    // The selection is a position, not an item: row 1 stays selected although the former row 2 has
    // moved into it. The index is unchanged, so no signal is due.
    EXPECT_TRUE(model.remove(0));
    EXPECT_EQ(model.count(), 2);
    // This row was "Work 2" until the removal; numbers come from the current position and are not
    // stored with the item.
    EXPECT_EQ(entry(0), u"Work 1 | "_qs);
    EXPECT_EQ(model.index(0).data(ResumeEditorItemsModel::HeadingRole).toString(), u"Work 1"_qs);
    EXPECT_EQ(model.selectedIndex(), 1);
    EXPECT_TRUE(model.index(1).data(ResumeEditorItemsModel::SelectedRole).toBool());
    EXPECT_TRUE(model.remove(1));
    // Removes the only row left, which is replaced by an empty one, so the count stays at 1 and
    // the selection at 0.
    EXPECT_TRUE(model.remove(0));
    EXPECT_EQ(model.count(), 1);
    EXPECT_EQ(model.selectedIndex(), 0);
    EXPECT_EQ(model.textsAt(0), QStringList(5));
    // The four changes are the two additions (0 to 1, 1 to 2), select(1) and remove(1), which
    // moves the selection to 0. Both calls of remove(0) leave the index as it was and must not
    // signal.
    EXPECT_EQ(selection.count(), 4);
}

} // namespace
} // namespace vantoro
