/*
 * Edits one knowledge base item in two ways, in a dialog over the list and on a page of its own,
 * with a scripted repository behind both. openListWithDialogs and showPage prepare one way or the
 * other; the tests then type, click and settle. A store or update waits until the test answers it,
 * so the state during a save can be checked before its outcome. How an editor ended is read from
 * the notifications, the count of page requests and the page's pops.
 */
#include "support/printers.h"
#include "ui/knowledge_base/item/knowledge_base_item_actions.h"
#include "ui/knowledge_base/item/knowledge_base_item_page_model.h"
#include "ui/knowledge_base/screens/knowledge_base_window_fixture.h"
#include "ui/text_cut_check.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace vantoro::test {
namespace {

// Both editors start from these texts, and typing adds to them: "!" turns the answer into "warm it
// up!".
const QaPair kStored{.id = u"qa-7"_qs, .question = u"cold start"_qs, .answer = u"warm it up"_qs};

class KnowledgeBaseItemEditorsTest : public KnowledgeBaseWindowTest {
protected:
    KnowledgeBaseItemEditorsTest()
        : KnowledgeBaseWindowTest({1280, 832})
    {
    }
    // The page goes before the models it shows.
    ~KnowledgeBaseItemEditorsTest() override { window.load(u"Item {}"_qs); }
    KnowledgeBaseItemEditorsTest(const KnowledgeBaseItemEditorsTest&) = delete;
    KnowledgeBaseItemEditorsTest& operator=(const KnowledgeBaseItemEditorsTest&) = delete;

    // A list of one stored item, with actions that open items in dialogs.
    void openListWithDialogs()
    {
        // The window is emptied before the models it may show are replaced. The dialogs' host is
        // taken after this load, so it is the root that stays for the test.
        window.load(u"Item {}"_qs);
        dialogs.setHost(*window.root());
        items = viewModels();
        // viewModels() has already asked for the first page, so a request waits here to be
        // answered. ASSERT_TRUE needs a function returning void, which is why this helper returns
        // nothing.
        ASSERT_TRUE(repository.pages.answer(Ok{GetQaPairsResponse{.pairs = {kStored}, .total = 1, .totalPage = 1}}));
        settle();
        // The actions get a reference to the list model, so items has to be filled first.
        actions = std::make_unique<KnowledgeBaseItemActions>(services(), *items.items);
        actions->setUsesDialogs(true);
    }

    // The item page for `item`, or a new one, with its own navigator.
    void showPage(std::optional<QaPair> item)
    {
        // Tests call this in loops: the former page must leave the window before its models are
        // replaced.
        window.load(u"Item {}"_qs);
        items = viewModels();
        // Without an item the page creates one and starts in editing; with an item it starts by
        // showing it.
        page = std::make_unique<KnowledgeBaseItemPageModel>(
            KnowledgeBaseItemPageModel::Services{.navigator = pops, .dialogs = dialogs}, *items.items, notifications,
            std::move(item));
        show(QUrl(u"qrc:/qt/qml/Vantoro/ui/knowledge_base/item/KnowledgeBaseItemDisplayScreen.qml"_qs), page.get());
    }

    // Typing goes after the text already in the field and does not replace it; clearField is there
    // for starting from nothing.
    void typeInField(const QString& name, const QString& text) { type(name, text); }
    void clearField(const QString& name) { item(name)->setProperty("text", QString()); }
    // The prompt is recognised by its Discard button.
    [[nodiscard]] bool promptShown() const { return visible(u"saveChangesDiscard"_qs); }

    // Members are destroyed from the last to the first, so page and actions go before the list
    // model they were given, and page goes before pops.
    KnowledgeBaseViewModels items;
    std::unique_ptr<KnowledgeBaseItemActions> actions;
    // Counts the page's requests to leave. The test owns the page model, so it can still be asked
    // for its state after a pop.
    PopCountingNavigator pops;
    std::unique_ptr<KnowledgeBaseItemPageModel> page;
};

// Saves three times in one dialog: with both fields empty, with keywords of blanks, and with good
// texts. The first two must leave the dialog open, as the next step types into it again.
TEST_F(KnowledgeBaseItemEditorsTest, TheDialogStoresTrimmedTextsAndTheListReloads)
{
    openListWithDialogs();
    actions->addItem();
    settle();
    click(u"knowledgeBaseItemSave"_qs);
    settle();
    EXPECT_EQ(notifications.shown, QStringList{u"error: Enter matching keywords and a reference answer"_qs});
    // Three blanks are not empty, so this save is refused only if the keywords are trimmed before
    // the check.
    typeInField(u"knowledgeBaseItemQuestion"_qs, u"   "_qs);
    typeInField(u"knowledgeBaseItemAnswer"_qs, u"an answer"_qs);
    click(u"knowledgeBaseItemSave"_qs);
    settle();
    EXPECT_EQ(repository.stores.count(), 0) << "blank keywords send nothing";

    // The fields now hold "   cache  " and "an answer  ", since typing adds to what was there.
    // Trimming both ends gives "cache" and "an answer".
    typeInField(u"knowledgeBaseItemQuestion"_qs, u"cache  "_qs);
    typeInField(u"knowledgeBaseItemAnswer"_qs, u"  "_qs);
    // Drops the messages of the refused saves, so that the list compared below holds just the
    // success message.
    notifications.shown.clear();
    click(u"knowledgeBaseItemSave"_qs);
    settle();
    ASSERT_EQ(repository.stores.count(), 1);
    const QaPair stored = repository.stores.last().value(0);
    EXPECT_EQ(stored.question, u"cache"_qs);
    EXPECT_EQ(stored.answer, u"an answer"_qs);
    // The store has no answer yet: Save shows that it is busy, and Cancel can't be used meanwhile.
    EXPECT_TRUE(item(u"knowledgeBaseItemSave"_qs)->property("loading").toBool());
    EXPECT_FALSE(enabled(u"knowledgeBaseItemCancel"_qs));

    // Counted while the store still waits, so the one request more can come only from the reload
    // after the save.
    const int pagesBefore = repository.pages.count();
    ASSERT_TRUE(repository.stores.answer(Ok{}));
    settle();
    EXPECT_EQ(notifications.shown, QStringList{u"info: Updated successfully"_qs});
    EXPECT_TRUE(eventually([&] { return !visible(u"knowledgeBaseItemSave"_qs); }));
    EXPECT_EQ(repository.pages.count(), pagesBefore + 1);
}

// One count of page requests serves both endings. It must stay the same after Cancel and after
// closing during a save, and grow by one when that save is answered.
TEST_F(KnowledgeBaseItemEditorsTest, CancelLeavesTheListButACloseWhileSavingReloadsOnceTheSaveEndsUnannounced)
{
    openListWithDialogs();
    const int pagesBefore = repository.pages.count();
    actions->openItem(kStored.id);
    settle();
    EXPECT_EQ(textOf(u"knowledgeBaseItemQuestion"_qs), kStored.question);
    click(u"knowledgeBaseItemCancel"_qs);
    settle();
    EXPECT_TRUE(eventually([&] { return !visible(u"knowledgeBaseItemCancel"_qs); }));
    settle();
    EXPECT_EQ(repository.pages.count(), pagesBefore) << "cancelling changes nothing";

    actions->openItem(kStored.id);
    settle();
    typeInField(u"knowledgeBaseItemAnswer"_qs, u"!"_qs);
    click(u"knowledgeBaseItemSave"_qs);
    settle();
    ASSERT_EQ(repository.updates.count(), 1);
    EXPECT_EQ(repository.updates.last().answer, u"warm it up!"_qs);
    // Cancel is disabled during a save, but the dialog's own close button still works. Closing
    // does not drop the update, which is answered further down.
    click(u"adaptiveAppDialogClose"_qs);
    settle();
    EXPECT_TRUE(eventually([&] { return !visible(u"knowledgeBaseItemSave"_qs); }));
    EXPECT_EQ(repository.pages.count(), pagesBefore) << "the reload waits for the save";

    ASSERT_TRUE(repository.updates.answer(Ok{}));
    settle();
    EXPECT_EQ(repository.pages.count(), pagesBefore + 1) << "the saved item shows";
    EXPECT_TRUE(notifications.shown.isEmpty()) << "a closed dialog says nothing";
}

// The texts are longer than a line of a 390 pixel window, so they must wrap, both when shown and
// in the edit fields.
TEST_F(KnowledgeBaseItemEditorsTest, ThePageKeepsItsTextsAndFieldsInsideItsCardOnANarrowWindow)
{
    const QaPair longer{
        .id = u"qa-8"_qs,
        .question = u"recommendation system cold start and what to show a new user first"_qs,
        .answer = u"Start from popular items and the profile the user gave, then explore to learn fast."_qs,
    };
    window.resize({390, 844});
    for (const bool editing : {false, true}) {
        SCOPED_TRACE(editing ? "editing" : "shown");
        showPage(longer);
        if (editing) {
            page->startEditing();
            settle();
        }
        EXPECT_EQ(textsDrawnOutsideTheirFrame(window), QStringList());
        // The answer is a different item in each mode, so the name has to follow the mode.
        const QQuickItem* answer = item(editing ? u"knowledgeBaseItemAnswer"_qs : u"knowledgeBaseItemShownAnswer"_qs);
        ASSERT_NE(answer, nullptr);
        // Maps the answer's right edge to window coordinates. It may reach 374 at most, which
        // leaves 16 of the 390 pixels free.
        EXPECT_LE(answer->mapToScene({answer->width(), 0}).x(), 390 - 16);
    }
}

// The page differs from the dialog here: the blanks around " cache " and " answer " reach the
// repository, where the dialog would trim them.
TEST_F(KnowledgeBaseItemEditorsTest, ThePageStoresTheTextsAsTypedAndCloses)
{
    showPage(std::nullopt);
    EXPECT_TRUE(page->editing()) << "a new item starts editing";
    typeInField(u"knowledgeBaseItemQuestion"_qs, u" cache "_qs);
    typeInField(u"knowledgeBaseItemAnswer"_qs, u" answer "_qs);
    click(u"knowledgeBaseItemSave"_qs);
    settle();
    ASSERT_EQ(repository.stores.count(), 1);
    const QaPair stored = repository.stores.last().value(0);
    EXPECT_EQ(stored.question, u" cache "_qs);
    EXPECT_EQ(stored.answer, u" answer "_qs);
    EXPECT_TRUE(visible(u"knowledgeBaseItemSaving"_qs));
    ASSERT_TRUE(repository.stores.answer(Ok{}));
    settle();
    EXPECT_EQ(notifications.shown, QStringList{u"info: Updated successfully"_qs});
    EXPECT_EQ(pops.pops, 1);
}

TEST_F(KnowledgeBaseItemEditorsTest, LeavingWithEditsAsksFirstByTheArrowAndTheBackKeysAlike)
{
    // The answer's edit decides whether the prompt comes, not the editing mode. "warm it up" with
    // one blank added differs from the stored text, so even that asks, while opening the editor
    // and changing nothing does not.
    const struct {
        const char* name;
        bool existing;
        bool edit;
        QString typed;
        bool escape;
        bool asks;
    } cases[] = {
        {"new item, nothing typed", false, false, {}, false, false},
        {"new item, nothing typed, Esc", false, false, {}, true, false},
        {"existing item, reading", true, false, {}, true, false},
        {"existing item, editing unchanged", true, true, {}, false, false},
        {"existing item, a trailing space", true, true, u" "_qs, false, true},
        {"existing item, a trailing space, Esc", true, true, u" "_qs, true, true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The counter outlives the page that showPage replaces, so each row starts it from zero.
        pops.pops = 0;
        showPage(testCase.existing ? std::optional<QaPair>(kStored) : std::nullopt);
        // A new item is in editing from the start, so just the rows with an existing item click
        // Edit.
        if (testCase.edit)
            click(u"knowledgeBaseItemEdit"_qs);
        settle();
        if (!testCase.typed.isEmpty())
            typeInField(u"knowledgeBaseItemAnswer"_qs, testCase.typed);
        if (testCase.escape) {
            // The keys act from the page, not from a field.
            item(u"knowledgeBaseItemScreen"_qs)->forceActiveFocus();
            press(Qt::Key_Escape);
        } else {
            click(u"globalAppBarBack"_qs);
        }
        settle();
        EXPECT_EQ(promptShown(), testCase.asks);
        // While the prompt is up the page must not have left; without a prompt it has left exactly
        // once.
        EXPECT_EQ(pops.pops, testCase.asks ? 0 : 1);
        if (testCase.asks) {
            click(u"saveChangesDiscard"_qs);
            settle();
            EXPECT_EQ(pops.pops, 1) << "discarding leaves";
        }
    }
}

// The prompt's Save obeys the same check as the page's own Save. A refused or failed save keeps
// the page in editing, and the one pop comes after the update that succeeds.
TEST_F(KnowledgeBaseItemEditorsTest, SavingFromThePromptChecksTheTextsAndStaysWhenTheyAreBlank)
{
    showPage(kStored);
    click(u"knowledgeBaseItemEdit"_qs);
    settle();
    // Emptying the answer is a change, which brings up the prompt, and also makes the text unfit
    // to save.
    clearField(u"knowledgeBaseItemAnswer"_qs);
    click(u"globalAppBarBack"_qs);
    settle();
    ASSERT_TRUE(promptShown());
    click(u"saveChangesSave"_qs);
    settle();
    EXPECT_EQ(notifications.shown, QStringList{u"error: Enter matching keywords and a reference answer"_qs});
    EXPECT_TRUE(page->editing());
    EXPECT_EQ(pops.pops, 0);
    EXPECT_EQ(repository.updates.count(), 0);

    // The field was cleared, so "new" is the whole answer and not an addition to "warm it up".
    typeInField(u"knowledgeBaseItemAnswer"_qs, u"new"_qs);
    click(u"knowledgeBaseItemSave"_qs);
    settle();
    ASSERT_TRUE(repository.updates.answer(knowledgeFailure()));
    settle();
    EXPECT_EQ(notifications.shown.last(), u"error: An error occurred, please try again later."_qs);
    EXPECT_TRUE(page->editing()) << "a failed save keeps the texts for another try";
    EXPECT_EQ(textOf(u"knowledgeBaseItemAnswer"_qs), u"new"_qs);
    // The failed update has been answered, so this click sends a second one with the same text.
    click(u"knowledgeBaseItemSave"_qs);
    settle();
    ASSERT_TRUE(repository.updates.answer(Ok{}));
    settle();
    EXPECT_FALSE(page->editing());
    EXPECT_EQ(page->shownAnswer(), u"new"_qs);
    EXPECT_EQ(pops.pops, 1);
}

} // namespace
} // namespace vantoro::test
