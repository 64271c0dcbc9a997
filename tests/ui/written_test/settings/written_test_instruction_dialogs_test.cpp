/*
 * Drives the dialogs for listing, adding, editing and deleting written test instructions, and
 * checks what the user sees against what the view model holds. Most tests store instructions
 * first, then build the view model, show the screen and tap through list, editor and confirmation.
 * Saving finishes asynchronously, so a test settles the window repeatedly until the list or a
 * notification appears. The last two tests build the dialogs object themselves in its sheet
 * variant, where the list stays open under the editor and a callback counts redraws.
 */
#include "ui/written_test/settings/written_test_settings_fixture.h"
#include "utils/detached.h"

namespace vantoro::test {
namespace {

// Reads the view model's list rather than the drawn rows, so it also works while the list dialog
// is closed.
QStringList namesOf(const QList<SimpleWrittenTestQuestionInstruction>& instructions)
{
    QStringList names;
    for (const auto& instruction : instructions)
        names.append(instruction.name);
    return names;
}

class WrittenTestInstructionDialogsTest : public WrittenTestSettingsFixture {
protected:
    // Call this before makeViewModel(), whose load reads the stored value. The failed assertion
    // inside only leaves this helper, not the calling test.
    void store(const QList<SimpleWrittenTestQuestionInstruction>& instructions)
    {
        QStringList stored;
        for (const auto& instruction : instructions)
            stored.append(instruction.toJsonText());
        ASSERT_TRUE(phone.preferences.setValue(kInstructionsKey, stored).ok());
    }

    // The names of the list dialog's rows, the current ones marked with "*".
    [[nodiscard]] QStringList rows() const
    {
        QStringList shownRows;
        // The rows are repeater delegates, which are found through the item tree only. Rows that
        // are in the tree but hidden are left out, so a closed list gives an empty result.
        for (QQuickItem* row : window->findAll(u"writtenTestInstructionRow"_qs)) {
            if (row->isVisible())
                shownRows.append(row->property("name").toString()
                                 + (row->property("current").toBool() ? u"*"_qs : u""_qs));
        }
        return shownRows;
    }

    // Taps a control of the row named `name`.
    void tapInRow(const QString& name, const QString& control)
    {
        for (QQuickItem* row : window->findAll(u"writtenTestInstructionRow"_qs)) {
            // The first row with the name wins. With two rows named "Same", the upper one is
            // tapped.
            if (row->property("name").toString() != name)
                continue;
            // An empty `control` means the row itself, which chooses the instruction; otherwise
            // the control is looked up inside this row, since each row has its own edit and
            // delete.
            QQuickItem* target = control.isEmpty() ? row : row->findChild<QQuickItem*>(control);
            ASSERT_NE(target, nullptr);
            window->click(target);
            settle();
            return;
        }
        FAIL() << "no row " << name.toStdString();
    }

    void typeInstruction(const QString& name, const QString& description)
    {
        typeInto(u"writtenTestInstructionName"_qs, name);
        typeInto(u"writtenTestInstructionDescription"_qs, description);
    }

    [[nodiscard]] bool listShown() const { return shown(u"writtenTestInstructionListDialog"_qs); }
    [[nodiscard]] bool editorShown() const { return shown(u"writtenTestInstructionEditDialog"_qs); }
};

TEST_F(WrittenTestInstructionDialogsTest, AddingFromTheSettingsReopensTheListWithTheFirstOneCurrent)
{
    show();
    tap(u"writtenTestInstructionView"_qs);
    ASSERT_TRUE(listShown());
    EXPECT_TRUE(shown(u"writtenTestInstructionListEmpty"_qs));

    tap(u"writtenTestInstructionListAdd"_qs);
    EXPECT_FALSE(listShown());
    ASSERT_TRUE(editorShown());
    EXPECT_EQ(textOf(u"adaptiveAppDialogTitle"_qs), u"Add Instruction"_qs);
    // Texts go in exactly as typed, empty ones too.
    typeInstruction(u" Steps "_qs, QString());
    tap(u"writtenTestInstructionConfirm"_qs);
    // The list comes back only once the save is over, so the window is settled on each try until
    // it does.
    ASSERT_TRUE(eventually([&] {
        settle();
        return listShown();
    }));
    EXPECT_FALSE(editorShown());
    // The star follows the name directly, so the typed " Steps " with both its blanks reads "
    // Steps *".
    EXPECT_EQ(rows(), QStringList{u" Steps *"_qs});

    tap(u"writtenTestInstructionListAdd"_qs);
    typeInstruction(u"Python"_qs, u"Use Python"_qs);
    tap(u"writtenTestInstructionConfirm"_qs);
    ASSERT_TRUE(eventually([&] {
        settle();
        return listShown();
    }));
    // A second instruction goes to the end and does not take over as the current one.
    EXPECT_EQ(rows(), (QStringList{u" Steps *"_qs, u"Python"_qs}));

    // Choosing a row makes it current and closes the list; the card on the screen then shows the
    // new name.
    tapInRow(u"Python"_qs, {});
    EXPECT_FALSE(listShown());
    EXPECT_EQ(textOf(u"writtenTestCurrentInstructionName"_qs), u"Current instruction: Python"_qs);
    EXPECT_EQ(window->warnings(), QStringList());
}

TEST_F(WrittenTestInstructionDialogsTest, EditingMovesTheInstructionToTheEndAndKeepsItCurrent)
{
    store({{u"A"_qs, u"a"_qs}, {u"B"_qs, u"b"_qs}});
    makeViewModel();
    show();
    tap(u"writtenTestInstructionView"_qs);
    EXPECT_EQ(rows(), (QStringList{u"A*"_qs, u"B"_qs}));
    tapInRow(u"A"_qs, u"writtenTestInstructionEdit"_qs);
    ASSERT_TRUE(editorShown());
    EXPECT_FALSE(listShown());
    // The editor starts with the texts of the instruction being edited.
    EXPECT_EQ(item(u"writtenTestInstructionName"_qs)->property("text").toString(), u"A"_qs);
    typeInstruction(u"A2"_qs, u"a2"_qs);
    tap(u"writtenTestInstructionConfirm"_qs);
    ASSERT_TRUE(eventually([&] {
        settle();
        return listShown();
    }));
    // A and B become B and A2: the edited entry is appended again, and the mark goes with it
    // instead of falling to B, now the first.
    EXPECT_EQ(rows(), (QStringList{u"B"_qs, u"A2*"_qs}));
    EXPECT_EQ(textOf(u"writtenTestCurrentInstructionDescription"_qs), u"a2"_qs);

    // Cancel closes the editor and the list stays closed.
    tapInRow(u"B"_qs, u"writtenTestInstructionEdit"_qs);
    tap(u"writtenTestInstructionCancel"_qs);
    EXPECT_FALSE(editorShown());
    EXPECT_FALSE(listShown());
    // The list is closed here, so the view model is asked: the cancelled edit left both names and
    // their order alone.
    EXPECT_EQ(namesOf(viewModel->simpleWrittenTestQuestionInstructions()), (QStringList{u"B"_qs, u"A2"_qs}));
}

TEST_F(WrittenTestInstructionDialogsTest, OnlyAYesDeletesAndTheFirstRemainingBecomesCurrent)
{
    store({{u"A"_qs, u"a"_qs}, {u"B"_qs, u"b"_qs}});
    makeViewModel();
    show();
    tap(u"writtenTestInstructionView"_qs);
    tapInRow(u"A"_qs, u"writtenTestInstructionDelete"_qs);
    ASSERT_TRUE(shown(u"confirmDialog"_qs));
    EXPECT_EQ(textOf(u"adaptiveAppDialogTitle"_qs), u"Delete Instruction"_qs);
    // Closing the confirmation by its close button is not a yes. Both instructions stay, and the
    // list is not reopened.
    tap(u"adaptiveAppDialogClose"_qs);
    EXPECT_FALSE(listShown());
    EXPECT_EQ(viewModel->simpleWrittenTestQuestionInstructions().size(), 2);

    tap(u"writtenTestInstructionView"_qs);
    tapInRow(u"A"_qs, u"writtenTestInstructionDelete"_qs);
    tap(u"confirmDialogConfirm"_qs);
    ASSERT_TRUE(eventually([&] {
        settle();
        return listShown();
    }));
    // A was current and is gone, so the mark passes to B, the first one left.
    EXPECT_EQ(rows(), QStringList{u"B*"_qs});
    tapInRow(u"B"_qs, u"writtenTestInstructionDelete"_qs);
    tap(u"confirmDialogConfirm"_qs);
    ASSERT_TRUE(eventually([&] {
        settle();
        return listShown();
    }));
    // Deleting the last instruction reopens the list in its empty state, and the screen behind it
    // shows that there is none.
    EXPECT_TRUE(shown(u"writtenTestInstructionListEmpty"_qs));
    tap(u"writtenTestInstructionListClose"_qs);
    EXPECT_TRUE(shown(u"writtenTestNoInstruction"_qs));
}

TEST_F(WrittenTestInstructionDialogsTest, AFailedSaveKeepsTheEditorOpenRollsBackAndLeavesTheScreenUsable)
{
    store({{u"A"_qs, u"a"_qs}});
    makeViewModel();
    show();
    // Refused only from here on, because store() above has to write to the same key.
    phone.preferences.refuseWrites(kInstructionsKey);

    tap(u"writtenTestInstructionView"_qs);
    tap(u"writtenTestInstructionListAdd"_qs);
    typeInstruction(u"B"_qs, u"b"_qs);
    tap(u"writtenTestInstructionConfirm"_qs);
    ASSERT_TRUE(eventually([&] {
        settle();
        return !notifications.shown.isEmpty();
    }));
    EXPECT_EQ(notifications.shown, QStringList{u"error: An error occurred, please try again later."_qs});
    // The typed texts stay in the editor, while the view model is back to the one stored
    // instruction.
    EXPECT_TRUE(editorShown());
    EXPECT_EQ(item(u"writtenTestInstructionName"_qs)->property("text").toString(), u"B"_qs);
    EXPECT_EQ(namesOf(viewModel->simpleWrittenTestQuestionInstructions()), QStringList{u"A"_qs});
    tap(u"writtenTestInstructionCancel"_qs);

    // A failed delete: the toast, and the list shows what is stored.
    tap(u"writtenTestInstructionView"_qs);
    tapInRow(u"A"_qs, u"writtenTestInstructionDelete"_qs);
    tap(u"confirmDialogConfirm"_qs);
    ASSERT_TRUE(eventually([&] {
        settle();
        return listShown();
    }));
    EXPECT_EQ(rows(), QStringList{u"A*"_qs});
    // One notification came from the failed add and one from the failed delete.
    EXPECT_EQ(notifications.shown.size(), 2);
    tap(u"writtenTestInstructionListClose"_qs);
    EXPECT_EQ(textOf(u"writtenTestCurrentInstructionName"_qs), u"Current instruction: A"_qs);

    // The rest of the screen still works.
    tap(u"writtenTestModeAlgorithm"_qs);
    EXPECT_TRUE(shown(u"writtenTestLanguageCard"_qs));
    EXPECT_EQ(window->warnings(), QStringList());
}

TEST_F(WrittenTestInstructionDialogsTest, TheSheetVariantEditsOverTheOpenListAndRedrawsTheSheet)
{
    store({{u"Same"_qs, u"one"_qs}, {u"Same"_qs, u"two"_qs}, {u"Other"_qs, u"x"_qs}});
    makeViewModel();
    show();
    int redraws = 0;
    // A second dialogs object next to the one behind the screen, working on the same view model
    // but in the sheet variant and with a callback that counts its redraws.
    WrittenTestInstructionDialogs sheet(
        {.viewModel = *viewModel, .dialogs = *presenter, .notifications = notifications},
        WrittenTestInstructionDialogs::Variant::sheet, [&] { ++redraws; });
    // The lambda outlives its coroutine.
    const auto showList = [&sheet]() -> QCoro::Task<bool> {
        co_await sheet.showList();
        co_return true;
    };
    // Holds the running task so that the end of the test can check that closing the list finishes
    // it.
    Pending<bool> list(showList());
    settle();
    // The sheet marks every row named as the current one.
    EXPECT_EQ(rows(), (QStringList{u"Same*"_qs, u"Same*"_qs, u"Other"_qs}));

    tapInRow(u"Other"_qs, u"writtenTestInstructionEdit"_qs);
    // Unlike in the screen's variant, the list stays open below the editor.
    EXPECT_TRUE(listShown());
    ASSERT_TRUE(editorShown());
    typeInstruction(u"Renamed"_qs, u"y"_qs);
    tap(u"writtenTestInstructionConfirm"_qs);
    ASSERT_TRUE(eventually([&] {
        settle();
        return !editorShown();
    }));
    EXPECT_TRUE(listShown());
    EXPECT_EQ(rows(), (QStringList{u"Same*"_qs, u"Same*"_qs, u"Renamed"_qs}));
    // The counter goes up by one for each change: 1 after the edit, 2 after the delete, 3 after
    // the choice.
    EXPECT_EQ(redraws, 1);

    tapInRow(u"Renamed"_qs, u"writtenTestInstructionDelete"_qs);
    tap(u"confirmDialogConfirm"_qs);
    ASSERT_TRUE(eventually([&] {
        settle();
        // The list never closes in this variant, so the row count dropping from three to two is
        // what tells that the delete is done.
        return rows().size() == 2;
    }));
    EXPECT_TRUE(listShown());
    EXPECT_EQ(redraws, 2);

    tapInRow(u"Same"_qs, {});
    EXPECT_FALSE(listShown());
    EXPECT_TRUE(list.done());
    EXPECT_EQ(redraws, 3);
}

// The app shows dialogs over its root, so they can outlive the screen that opened them.
TEST_F(WrittenTestInstructionDialogsTest, DialogsLeftOpenWhenTheirScreenGoesChangeNothing)
{
    store({{u"A"_qs, u"a"_qs}});
    makeViewModel();
    show();
    auto dialogs = std::make_unique<WrittenTestInstructionDialogs>(
        WrittenTestInstructionDialogs::Services{
            .viewModel = *viewModel, .dialogs = *presenter, .notifications = notifications},
        WrittenTestInstructionDialogs::Variant::sheet);
    // The list's task is run detached rather than held here, so the dialogs object can be
    // destroyed below while its dialogs are still open.
    runDetached(window->root(), dialogs->showList());
    settle();
    tapInRow(u"A"_qs, u"writtenTestInstructionEdit"_qs);
    ASSERT_TRUE(editorShown());

    dialogs.reset();
    // With the object gone, a tap on a row no longer chooses or closes anything.
    tapInRow(u"A"_qs, {});
    EXPECT_TRUE(listShown());
    // The screen goes before the view model because it was built on a reference to it.
    screen.reset();
    viewModel.reset();
    typeInstruction(u"B"_qs, u"b"_qs);
    tap(u"writtenTestInstructionConfirm"_qs);
    ASSERT_TRUE(eventually([&] {
        settle();
        return !notifications.shown.isEmpty();
    }));
    // Confirming after everything behind the editor is gone ends in the ordinary error
    // notification, and the editor stays open with its texts.
    EXPECT_EQ(notifications.shown, QStringList{u"error: An error occurred, please try again later."_qs});
    EXPECT_TRUE(editorShown());
}

} // namespace
} // namespace vantoro::test
