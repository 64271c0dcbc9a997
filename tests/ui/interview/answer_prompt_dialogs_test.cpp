// The answer-prompt list and its add-or-edit, unsaved-changes and delete dialogs, driven in an
// offscreen window by their items' names over a real view model with in-memory preferences.

#include "copilot_fixture.h"
#include "l10n/app_localizations.h"
#include "support/eventually.h"
#include "support/recording_notifications.h"
#include "support/run_task.h"
#include "ui/interview/copilot_answer_instructions.h"
#include "ui/interview/copilot_settings.h"
#include "ui/interview/prompts/answer_prompt_dialogs.h"
#include "ui/interview/prompts/answer_prompt_editor_model.h"
#include "ui/interview/prompts/answer_prompt_list_model.h"
#include "ui/qml_window.h"
#include "utils/detached.h"
#include "utils/fake_navigation.h"
#include "utils/general_exception.h"
#include "utils/qml_dialog_presenter.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using Instruction = InterviewAnswerInstruction;
using Screen = AnswerPromptDialogs::Screen;

// Tests add their prompts first, then open the list with `showList`, and from there act through
// the helpers, which look items up by object name. The screen object is made in `showList` and not
// in `SetUp`, because each test chooses its own form of the list.
class AnswerPromptDialogsTest : public testing::Test {
protected:
    // A view model holding `prompts`, the first of them current, and the screen's dialogs over
    // an offscreen window.
    void SetUp() override
    {
        // The order is fixed by what each step needs: the texts need the window's engine, and the
        // presenter needs both the engine and the host item.
        m_window.emplace(QSize(1280, 832));
        // Expected texts in these tests are English, so the language is set before any dialog is
        // loaded.
        ASSERT_TRUE(m_texts.apply(AppLocale::parse(u"en"_qs), m_window->engine()));
        m_host = m_window->load(u"Rectangle { color: Theme.pageBackground }"_qs);
        ASSERT_NE(m_host, nullptr);
        m_presenter.emplace(m_window->engine(), *m_host);
        m_viewModel = std::make_unique<CopilotViewModel>(services.services());
        // Waits for the first load to end, so that it cannot run into the prompts a test adds
        // next.
        ASSERT_TRUE(test::eventually([&] { return !m_viewModel->load()->running(); }));
    }
    void TearDown() override
    {
        // The screen works with the presenter and the view model, so it goes before them.
        m_screen.reset();
        // Dialogs still open close with their presenter.
        m_presenter.reset();
        // Looked at after the dialogs have closed, so warnings raised while closing count as well.
        EXPECT_TRUE(m_window->warnings().isEmpty()) << m_window->warnings().join(u'\n').toStdString();
    }

    void addPrompts(const QList<Instruction>& prompts)
    {
        for (const Instruction& prompt : prompts)
            ASSERT_TRUE(test::runTask(this->prompts().addInterviewAnswerInstruction(prompt)).ok());
    }
    [[nodiscard]] CopilotAnswerInstructions& prompts() const { return m_viewModel->answerInstructions(); }
    [[nodiscard]] QStringList promptNames() const
    {
        QStringList names;
        for (const Instruction& prompt : prompts().interviewAnswerInstructions())
            names << prompt.name();
        return names;
    }
    // Reads the choice from the settings record, not from what the list shows. Empty when no
    // prompt is selected.
    [[nodiscard]] std::optional<QString> currentName() const
    {
        const auto& current = m_viewModel->settings().record().currentInterviewAnswerInstruction;
        return current ? std::optional(current->name()) : std::nullopt;
    }

    // The list of `screen`; the settings screen's in its dialog form unless `expanded` is false.
    void showList(Screen screen, bool expanded = true)
    {
        // Replaces the screen of an earlier call, so a test that opens a second list closes the
        // first one beforehand.
        m_screen = std::make_unique<AnswerPromptDialogs>(
            *m_viewModel, screen,
            AnswerPromptDialogs::Services{.dialogs = *m_presenter,
                                          .notifications = notifications,
                                          .navigator = &navigator,
                                          .usesExpandedContent = [expanded] { return expanded; }});
        // Cleared before the task starts, so that a flag left by an earlier list cannot pass for
        // this one.
        m_listClosed = false;
        // The task runs on while the test acts. It ends when the user is done with the list, not
        // when the list merely makes way for another dialog.
        runDetached(m_screen.get(), m_screen->showList(), [this] { m_listClosed = true; });
        // As a page the list goes to the navigator, and no dialog would ever appear to wait for.
        if (expanded) {
            ASSERT_TRUE(waitShown(u"answerPromptListDialog"_qs));
        }
    }

    // Names need not be unique in the window. Of several matches the last one found is used, and
    // no match gives null.
    [[nodiscard]] QQuickItem* item(const QString& name) const
    {
        const QList<QQuickItem*> found = m_window->findAll(name);
        return found.isEmpty() ? nullptr : found.last();
    }
    // An item, or a dialog (a popup, which is no item).
    [[nodiscard]] bool shown(const QString& name) const
    {
        // Looks for an item first and then for any object of that name. Something that does not
        // exist counts as not shown.
        const QObject* found = item(name);
        if (!found)
            found = m_window->find<QObject>(name);
        return found && found->property("visible").toBool();
    }
    [[nodiscard]] bool waitShown(const QString& name) const
    {
        return test::eventually([&] { return shown(name); }, std::chrono::seconds(5));
    }
    [[nodiscard]] bool waitGone(const QString& name) const
    {
        // Satisfied both when the object has been removed and when it is only invisible.
        return test::eventually([&] { return !shown(name); }, std::chrono::seconds(5));
    }
    void click(const QString& name)
    {
        QQuickItem* found = item(name);
        // A failed assertion leaves only this helper and not the calling test, so the name is
        // printed to show which click went missing.
        ASSERT_NE(found, nullptr) << name.toStdString();
        m_window->click(found);
    }
    // Clicks the field for focus and then sends one key event per character. The text goes in at
    // the cursor and does not replace what is already there; a test that needs an empty field
    // clears it first.
    void type(const QString& field, const QString& text)
    {
        click(field);
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, &m_window->window(), Qt::Key_unknown, QString(character), {});
        m_window->settle();
    }
    [[nodiscard]] QString textOf(const QString& name) const
    {
        const QQuickItem* found = item(name);
        // A missing item reads as an empty text, so a check for an empty text alone does not prove
        // that the item exists.
        return found ? found->property("text").toString() : QString();
    }
    // The names the list shows, in order.
    [[nodiscard]] QStringList rowsShown() const
    {
        QStringList names;
        // Rows are numbered from 0, so the first number that is not shown ends the list. With no
        // rows the result is empty.
        for (int index = 0; shown(u"answerPromptRow_"_qs + QString::number(index)); ++index) {
            names << item(u"answerPromptRow_"_qs + QString::number(index))
                         ->findChild<QQuickItem*>(u"answerPromptRowName"_qs)
                         ->property("text")
                         .toString();
        }
        return names;
    }
    // A button of the row, or the row itself.
    void clickInRow(int row, const QString& button = {})
    {
        // The buttons have the same names in each row, so they are searched for inside the row and
        // not in the whole window.
        QQuickItem* rowItem = item(u"answerPromptRow_"_qs + QString::number(row));
        ASSERT_NE(rowItem, nullptr);
        m_window->click(button.isEmpty() ? rowItem : rowItem->findChild<QQuickItem*>(button));
    }

    // Members are destroyed from the bottom up, so the services and the navigator declared here
    // outlive the view model and the screen that use them.
    test::CopilotServicesFixture services;
    test::RecordingNotifications notifications;
    test::FakePageNavigator navigator;
    AppLocalizations m_texts;
    std::optional<test::QmlWindow> m_window;
    QQuickItem* m_host = nullptr;
    std::optional<QmlDialogPresenter> m_presenter;
    std::unique_ptr<CopilotViewModel> m_viewModel;
    std::unique_ptr<AnswerPromptDialogs> m_screen;
    bool m_listClosed = false;
};

TEST_F(AnswerPromptDialogsTest, CancellingAnUntouchedAddClosesAtOnceAndTypedTextIsAskedAbout)
{
    showList(Screen::settings);
    click(u"answerPromptNew"_qs);
    ASSERT_TRUE(waitShown(u"answerPromptEditDialog"_qs));
    EXPECT_FALSE(shown(u"answerPromptListDialog"_qs)); // the list makes way
    EXPECT_EQ(textOf(u"adaptiveAppDialogTitle"_qs), u"New prompt"_qs);

    // Both fields still empty: no question, and the list is back.
    click(u"answerPromptCancel"_qs);
    ASSERT_TRUE(waitGone(u"answerPromptEditDialog"_qs));
    EXPECT_FALSE(shown(u"saveChangesDialog"_qs));
    ASSERT_TRUE(waitShown(u"answerPromptListDialog"_qs));

    click(u"answerPromptNew"_qs);
    ASSERT_TRUE(waitShown(u"answerPromptEditDialog"_qs));
    type(u"answerPromptNameField"_qs, u"Brief"_qs);
    EXPECT_EQ(textOf(u"answerPromptNameCounter"_qs), u"5/32"_qs);
    // A tap outside does nothing; Cancel, the close button and Escape all ask first.
    QTest::mouseClick(&m_window->window(), Qt::LeftButton, {}, QPoint(5, 5));
    m_window->settle();
    EXPECT_TRUE(shown(u"answerPromptEditDialog"_qs));
    EXPECT_FALSE(shown(u"saveChangesDialog"_qs));
    // Two of these are item names; "escape" is only a marker for the key press below.
    for (const QString& closer : {u"answerPromptCancel"_qs, u"adaptiveAppDialogClose"_qs, u"escape"_qs}) {
        SCOPED_TRACE(closer.toStdString());
        if (closer == u"escape")
            QTest::keyClick(&m_window->window(), Qt::Key_Escape);
        else
            click(closer);
        ASSERT_TRUE(waitShown(u"saveChangesDialog"_qs));
        // "Cancel" returns to editing with the text kept.
        click(u"saveChangesCancel"_qs);
        ASSERT_TRUE(waitGone(u"saveChangesDialog"_qs));
        EXPECT_TRUE(shown(u"answerPromptEditDialog"_qs));
        EXPECT_EQ(textOf(u"answerPromptNameField"_qs), u"Brief"_qs);
        // Focus went back to the name field for the next Escape.
        item(u"answerPromptNameField"_qs)->forceActiveFocus();
    }
    // The three rounds above kept the text, so there is still something to discard now.
    click(u"answerPromptCancel"_qs);
    ASSERT_TRUE(waitShown(u"saveChangesDialog"_qs));
    click(u"saveChangesDiscard"_qs);
    ASSERT_TRUE(waitGone(u"answerPromptEditDialog"_qs));
    ASSERT_TRUE(waitShown(u"answerPromptListDialog"_qs));
    // Discarding must not leave a half-written prompt behind.
    EXPECT_EQ(promptNames(), QStringList());
}

TEST_F(AnswerPromptDialogsTest, AFieldChangedAndChangedBackCountsAsUnchanged)
{
    addPrompts({Instruction(u"STAR"_qs, u"Use the STAR method"_qs)});
    showList(Screen::settings);
    clickInRow(0, u"answerPromptEdit"_qs);
    ASSERT_TRUE(waitShown(u"answerPromptEditDialog"_qs));
    EXPECT_EQ(textOf(u"adaptiveAppDialogTitle"_qs), u"Edit answer prompt"_qs);
    EXPECT_EQ(textOf(u"answerPromptNameField"_qs), u"STAR"_qs);
    // The click decides where the cursor stands, but Backspace takes away the character just typed
    // wherever that was, so the old name is back in full.
    type(u"answerPromptNameField"_qs, u"x"_qs);
    QTest::keyClick(&m_window->window(), Qt::Key_Backspace);
    m_window->settle();
    EXPECT_EQ(textOf(u"answerPromptNameField"_qs), u"STAR"_qs);
    click(u"answerPromptCancel"_qs);
    ASSERT_TRUE(waitGone(u"answerPromptEditDialog"_qs));
    // What counts is the difference from the text at opening, not whether something was typed in
    // between.
    EXPECT_FALSE(shown(u"saveChangesDialog"_qs));
    ASSERT_TRUE(waitShown(u"answerPromptListDialog"_qs));
}

TEST_F(AnswerPromptDialogsTest, TheFieldsKeepToTheirLimitsAndARefusedPromptKeepsTheDialogWithItsReason)
{
    showList(Screen::settings);
    click(u"answerPromptNew"_qs);
    ASSERT_TRUE(waitShown(u"answerPromptEditDialog"_qs));
    // Of the 40 characters typed the field keeps the first 32, so the counter stops at its limit
    // and never shows 40.
    type(u"answerPromptNameField"_qs, QString(40, u'n'));
    EXPECT_EQ(textOf(u"answerPromptNameField"_qs), QString(32, u'n'));
    EXPECT_EQ(textOf(u"answerPromptNameCounter"_qs), u"32/32"_qs);

    const struct {
        const char* name;
        QString promptName;
        QString content;
        QString failure;
    } cases[] = {
        // The view model trims before it checks.
        {"a name of spaces only", u"   "_qs, u"Answer briefly"_qs, u"Enter a prompt name"_qs},
        {"no content", u"Brief"_qs, {}, u"Enter prompt content"_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The dialog stays open after a refusal and still holds the text of the case before. Both
        // fields are emptied directly, since typing would only add to them.
        item(u"answerPromptNameField"_qs)->setProperty("text", QString());
        item(u"answerPromptContentField"_qs)->setProperty("text", QString());
        type(u"answerPromptNameField"_qs, c.promptName);
        if (!c.content.isEmpty())
            type(u"answerPromptContentField"_qs, c.content);
        click(u"answerPromptSubmit"_qs);
        ASSERT_TRUE(waitShown(u"answerPromptFailure"_qs));
        EXPECT_EQ(textOf(u"answerPromptFailure"_qs), c.failure);
        EXPECT_TRUE(shown(u"answerPromptEditDialog"_qs));
        EXPECT_EQ(promptNames(), QStringList());
    }
    // On the settings screen the reason appears inside the dialog, and no notification is sent.
    // The session's screen does it the other way round.
    EXPECT_EQ(notifications.shown, QStringList());
}

TEST_F(AnswerPromptDialogsTest, TheListComesBackWithAnAddedPromptAndWithoutADeletedOne)
{
    addPrompts({Instruction(u"STAR"_qs, u"Use the STAR method"_qs)});
    showList(Screen::settings);
    EXPECT_EQ(rowsShown(), (QStringList{u"STAR"_qs}));

    click(u"answerPromptNew"_qs);
    ASSERT_TRUE(waitShown(u"answerPromptEditDialog"_qs));
    type(u"answerPromptNameField"_qs, u"Brief"_qs);
    type(u"answerPromptContentField"_qs, u"Two sentences at most"_qs);
    // The typed text has 21 characters with its spaces, out of at most 500.
    EXPECT_EQ(textOf(u"answerPromptContentCounter"_qs), u"21/500"_qs);
    click(u"answerPromptSubmit"_qs);
    ASSERT_TRUE(waitGone(u"answerPromptEditDialog"_qs));
    ASSERT_TRUE(waitShown(u"answerPromptListDialog"_qs));
    // Row 1 is the second row. The rows are read without waiting, so the new one has to be there
    // first.
    ASSERT_TRUE(waitShown(u"answerPromptRow_1"_qs));
    EXPECT_EQ(rowsShown(), (QStringList{u"STAR"_qs, u"Brief"_qs}));

    // Cancelling a delete keeps the prompt and comes back to the list too.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        // Both rounds aim at row 0, STAR. The first one cancels, so the second still finds the
        // same prompt there.
        clickInRow(0, u"answerPromptDelete"_qs);
        ASSERT_TRUE(waitShown(u"answerPromptDeleteDialog"_qs));
        click(confirm ? u"answerPromptDeleteConfirm"_qs : u"answerPromptDeleteCancel"_qs);
        ASSERT_TRUE(waitGone(u"answerPromptDeleteDialog"_qs));
        ASSERT_TRUE(waitShown(u"answerPromptListDialog"_qs));
    }
    EXPECT_EQ(rowsShown(), (QStringList{u"Brief"_qs}));
    EXPECT_EQ(promptNames(), (QStringList{u"Brief"_qs}));
    // The deleted one was current: its neighbour took over.
    EXPECT_EQ(currentName(), u"Brief"_qs);
    // Adding and deleting happened within one visit to the list, so its task must still be
    // running.
    EXPECT_FALSE(m_listClosed);
}

TEST_F(AnswerPromptDialogsTest, SelectingClosesTheListUnlessTheChoiceCannotBeStored)
{
    addPrompts({Instruction(u"STAR"_qs, u"Use the STAR method"_qs), Instruction(u"Brief"_qs, u"Short"_qs)});
    showList(Screen::settings);
    ASSERT_EQ(currentName(), u"STAR"_qs);

    // Refuses only the key that holds the choice. The prompts were stored before, and the list can
    // still show them.
    services.preferences.refuseWrites(u"INTERVIEW_CURRENT_INTERVIEW_ANSWER_INSTRUCTION_ID"_qs);
    clickInRow(1);
    ASSERT_TRUE(test::eventually([&] { return !notifications.shown.isEmpty(); }));
    // The prefix names the kind of notification that was recorded: "bar" here, "error" on the
    // session's screen.
    EXPECT_EQ(notifications.shown, (QStringList{u"bar: Failed to select the prompt. Try again."_qs}));
    // Gives a list that would wrongly close the time to do so before it is checked to be still
    // there.
    m_window->settle();
    EXPECT_TRUE(shown(u"answerPromptListDialog"_qs));
    EXPECT_FALSE(m_listClosed);
    // The choice that could not be stored must not stay behind in memory either.
    EXPECT_EQ(currentName(), u"STAR"_qs);
}

TEST_F(AnswerPromptDialogsTest, TheDefaultTileSelectsNoPromptAndClosesTheList)
{
    addPrompts({Instruction(u"STAR"_qs, u"Use the STAR method"_qs)});
    showList(Screen::settings);
    ASSERT_TRUE(shown(u"answerPromptDefault"_qs));
    click(u"answerPromptDefault"_qs);
    // The task ends first; the dialog may take a little longer to disappear, so it is waited for
    // separately below.
    ASSERT_TRUE(test::eventually([&] { return m_listClosed; }));
    // The default is not a prompt of its own but the absence of a choice.
    EXPECT_EQ(currentName(), std::nullopt);
    EXPECT_TRUE(waitGone(u"answerPromptListDialog"_qs));
    EXPECT_EQ(notifications.shown, QStringList());
}

TEST_F(AnswerPromptDialogsTest, BelowTheWideLayoutTheListIsAPageThatClosesBeforeTheDialogsOpen)
{
    addPrompts({Instruction(u"STAR"_qs, u"Use the STAR method"_qs)});
    showList(Screen::settings, false);
    ASSERT_EQ(navigator.stack().size(), 1U);
    EXPECT_EQ(navigator.stack().front()->page.fileName(), u"AnswerPromptListPage.qml"_qs);
    // The model belongs to the page on the stack, so `list` must not be used after the page has
    // been popped.
    auto* list = qobject_cast<AnswerPromptListModel*>(navigator.stack().front()->viewModel.get());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->showsDefaultTile());
    // The page as the router shows it, its plus action first.
    test::QmlWindow pageWindow(QSize(390, 844));
    // The fake navigator only records pages and draws nothing, so the test loads the page into a
    // window of its own.
    ASSERT_NE(pageWindow.load(QUrl(u"qrc:/qt/qml/Vantoro/ui/interview/prompts/AnswerPromptListPage.qml"_qs),
                              {{u"viewModel"_qs, QVariant::fromValue(list)}}),
              nullptr);
    pageWindow.settle();
    ASSERT_FALSE(pageWindow.findAll(u"answerPromptRow_0"_qs).isEmpty());
    pageWindow.click(pageWindow.find(u"answerPromptNew"_qs));
    // The editor opens in the fixture's window and not in the page's, because the presenter was
    // built over the fixture's host item.
    ASSERT_TRUE(waitShown(u"answerPromptEditDialog"_qs));
    // `TearDown` looks only at the fixture's window, so the warnings of this second one are
    // checked here.
    EXPECT_TRUE(pageWindow.warnings().isEmpty()) << pageWindow.warnings().join(u'\n').toStdString();
    EXPECT_TRUE(navigator.stack().empty());
    click(u"answerPromptCancel"_qs);
    // Opened again as a page.
    ASSERT_TRUE(test::eventually([&] { return navigator.stack().size() == 1; }));
    // Leaves the page without a result, as going back would, and that ends the list's task.
    navigator.pop({});
    ASSERT_TRUE(test::eventually([&] { return m_listClosed; }));
}

TEST_F(AnswerPromptDialogsTest, TheSessionListMarksTheCurrentPromptByIdAndStaysUnderItsDialogs)
{
    // Two prompts of one name: only the current one is marked.
    addPrompts({Instruction(u"Brief"_qs, u"Short"_qs), Instruction(u"Brief"_qs, u"Very short"_qs)});
    showList(Screen::session);
    EXPECT_FALSE(shown(u"answerPromptDefault"_qs));
    // A second list model over the same prompts and settings gives direct access to the row data,
    // so the mark can be checked without reading it off the screen.
    AnswerPromptListModel list(prompts(), m_viewModel->settings(), notifications, false);
    const QVariantList rows = list.rows();
    ASSERT_EQ(rows.size(), 2);
    // The names are equal, so a comparison by name would mark both rows. Only the first prompt,
    // which became current when it was added, may carry the mark.
    EXPECT_TRUE(rows.at(0).toMap().value(u"current"_qs).toBool());
    EXPECT_FALSE(rows.at(1).toMap().value(u"current"_qs).toBool());

    click(u"answerPromptNew"_qs);
    ASSERT_TRUE(waitShown(u"answerPromptEditDialog"_qs));
    // Unlike the settings list, which is hidden while its editor is open, this one stays visible
    // underneath.
    EXPECT_TRUE(shown(u"answerPromptListDialog"_qs));
    EXPECT_FALSE(shown(u"answerPromptNameCounter"_qs));
    // A failure reads as the result's text form, and typed text is dropped without asking.
    type(u"answerPromptNameField"_qs, u"   "_qs);
    click(u"answerPromptSubmit"_qs);
    ASSERT_TRUE(test::eventually([&] { return !notifications.shown.isEmpty(); }));
    EXPECT_EQ(notifications.shown,
              (QStringList{u"error: Result<bool>.error(InterviewAnswerInstructionValidationException(emptyName))"_qs}));
    // The notification replaces the text in the dialog, so the reason is not shown twice.
    EXPECT_FALSE(shown(u"answerPromptFailure"_qs));
    click(u"answerPromptCancel"_qs);
    ASSERT_TRUE(waitGone(u"answerPromptEditDialog"_qs));
    EXPECT_FALSE(shown(u"saveChangesDialog"_qs));
    EXPECT_TRUE(shown(u"answerPromptListDialog"_qs));

    // Without prompts the session's list says so.
    for (int left = 2; left > 0; --left) {
        // After the first delete the remaining prompt moves up, so row 0 is right both times.
        clickInRow(0, u"answerPromptDelete"_qs);
        ASSERT_TRUE(waitShown(u"answerPromptDeleteDialog"_qs));
        click(u"answerPromptDeleteConfirm"_qs);
        ASSERT_TRUE(waitGone(u"answerPromptDeleteDialog"_qs));
    }
    ASSERT_TRUE(waitShown(u"answerPromptListEmpty"_qs));
    // With the last prompt gone there is no neighbour to take over, so the choice is empty.
    EXPECT_EQ(currentName(), std::nullopt);
}

TEST_F(AnswerPromptDialogsTest, EachRefusalHasItsOwnTextAndEveryOtherFailureTheSaveFailure)
{
    using Rule = InterviewAnswerInstructionValidationFailure;
    // A duplicate id is a validation failure without a text of its own, so it reads the same as a
    // failure of another type, such as the one in the last case.
    const struct {
        Failure failure;
        QString text;
    } cases[] = {
        {makeFailure<InterviewAnswerInstructionValidationException>(Rule::emptyName), u"Enter a prompt name"_qs},
        {makeFailure<InterviewAnswerInstructionValidationException>(Rule::nameTooLong),
         u"Names can be up to 32 characters"_qs},
        {makeFailure<InterviewAnswerInstructionValidationException>(Rule::emptyDescription),
         u"Enter prompt content"_qs},
        {makeFailure<InterviewAnswerInstructionValidationException>(Rule::descriptionTooLong),
         u"Prompt content can be up to 500 characters"_qs},
        {makeFailure<InterviewAnswerInstructionValidationException>(Rule::duplicateId),
         u"Failed to save the prompt. Try again."_qs},
        {makeFailure<GeneralException>(u"Failed to save interview answer instructions"_qs),
         u"Failed to save the prompt. Try again."_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure->toString().toStdString());
        EXPECT_EQ(answerPromptErrorMessage(c.failure), c.text);
    }
}

TEST_F(AnswerPromptDialogsTest, AFailedDeleteIsReportedAsEachScreenReportsIt)
{
    const struct {
        Screen screen;
        QString shown;
    } cases[] = {
        {Screen::settings, u"bar: Failed to delete the prompt. Try again."_qs},
        {Screen::session,
         u"error: Result<bool>.error(StorageException: Failed to save interview answer instructions)"_qs},
    };
    // Added before the writes are refused, since otherwise there would be no stored prompt to
    // delete.
    addPrompts({Instruction(u"STAR"_qs, u"Use the STAR method"_qs)});
    services.preferences.refuseWrites(u"INTERVIEW_INTERVIEW_ANSWER_INSTRUCTIONS"_qs);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        // The recorder keeps what it has received. With the message of the first case still in it,
        // the wait for a notification below would end at once.
        notifications.shown.clear();
        showList(c.screen);
        clickInRow(0, u"answerPromptDelete"_qs);
        ASSERT_TRUE(waitShown(u"answerPromptDeleteDialog"_qs));
        click(u"answerPromptDeleteConfirm"_qs);
        ASSERT_TRUE(test::eventually([&] { return !notifications.shown.isEmpty(); }));
        EXPECT_EQ(notifications.shown, QStringList{c.shown});
        // After the refusal the list returns with the prompt still in its row, so the user can try
        // again.
        ASSERT_TRUE(waitShown(u"answerPromptListDialog"_qs));
        EXPECT_EQ(rowsShown(), (QStringList{u"STAR"_qs}));
        click(u"answerPromptListClose"_qs);
        // Both waits are needed before the next case: the task must have ended before its screen
        // is replaced, and the old dialog must be gone, or the next `showList` would take it for
        // the new one of the same name.
        ASSERT_TRUE(test::eventually([&] { return m_listClosed; }));
        ASSERT_TRUE(waitGone(u"answerPromptListDialog"_qs));
    }
}

} // namespace
} // namespace vantoro
