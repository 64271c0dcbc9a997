/*
 * Drives the knowledge base screen against a scripted repository: its rows and footer, paging,
 * deletion, pull to reload, item pages and Tab order. showScreen starts the first load and
 * answerPage ends it; after that the repository's counts tell whether an action sent a request.
 * Since answers are given by hand, the tests can act while a request runs and check that it is not
 * sent twice. A failure is followed by a retry or by a check that what was shown is still there.
 */
#include "support/printers.h"
#include "ui/keyboard_focus.h"
#include "ui/knowledge_base/screens/knowledge_base_window_fixture.h"
#include "ui/resume/tab_chain.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace vantoro::test {
namespace {

class KnowledgeBaseScreenTest : public KnowledgeBaseWindowTest {
protected:
    [[nodiscard]] QQuickItem* body() const { return item(u"knowledge-base-scroll"_qs); }
    // Moves the content directly instead of dragging, so a small scroll can't become a pull to
    // reload.
    void scrollBy(qreal delta)
    {
        QQuickItem* scroll = body();
        scroll->setProperty("contentY", scroll->property("contentY").toReal() + delta);
    }
    // Goes the user's way, through the row's menu to its Delete entry. With several rows the click
    // lands on the first one's menu, so the item to be deleted is qa-1.
    void openDeleteDialogOfFirstRow()
    {
        click(u"knowledgeBaseItemMenu"_qs);
        settle();
        click(u"knowledgeBaseItemDelete"_qs);
        settle();
        ASSERT_TRUE(visible(u"knowledgeBaseDeleteConfirm"_qs));
    }
    // Reads the confirm button, so the dialog has to be open when this is called.
    [[nodiscard]] bool deleteBusy() const
    {
        return item(u"knowledgeBaseDeleteConfirm"_qs)->property("loading").toBool();
    }
};

TEST_F(KnowledgeBaseScreenTest, ItemRowsAlternateWithDividersAndAFooterFollowsWhileMorePagesExist)
{
    // The rows differ in the number of pages alone: with a second page to come there is a footer,
    // with one page there is none.
    const struct {
        const char* name;
        qint64 totalPages;
        int footers;
    } cases[] = {{"two pages", 2, 1}, {"one page", 1, 0}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        showScreen();
        EXPECT_TRUE(visible(u"knowledgeBaseListSpinner"_qs));
        answerPage(knowledgePage(1, 3, testCase.totalPages));
        EXPECT_EQ(shownCount(u"knowledgeBaseRow"_qs), 3);
        // Three rows have two dividers between them.
        EXPECT_EQ(shownCount(u"knowledgeBaseDivider"_qs), 2);
        EXPECT_EQ(shownCount(u"knowledgeBaseListFooter"_qs), testCase.footers);
        EXPECT_EQ(column(u"appListRowSubtitle"_qs).value(0)->property("text").toString(), u"line 1\nline 2"_qs)
            << "the answer's first two lines";
        // With two pages the footer has already asked for page 2. That request is ended here, so
        // that the next round's answer meets its own first page.
        repository.pages.failWaiting(knowledgeFailure().error);
        settle();
    }
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(u'\n').toStdString();
}

TEST_F(KnowledgeBaseScreenTest, TheFooterAsksOncePerFrameAndRetriesAFailedPage)
{
    showScreen();
    answerPage(knowledgePage(1, 3, 2));
    ASSERT_EQ(repository.pages.count(), 2) << "the footer in view asks for the next page";
    EXPECT_EQ(repository.pages.last(), 2);
    // One pixel down and back keeps the footer in view while the position changes, which gives it
    // three more chances to ask again.
    for (int frame = 0; frame < 3; ++frame) {
        scrollBy(1);
        scrollBy(-1);
        settle();
    }
    EXPECT_EQ(repository.pages.count(), 2) << "nothing more while that page loads";

    answerPage(knowledgeFailure());
    EXPECT_TRUE(visible(u"knowledgeBaseListRetry"_qs));
    EXPECT_FALSE(visible(u"knowledgeBaseListLoading"_qs));
    // The same small scroll after a failure: the footer is in view but waits for the user's Retry.
    scrollBy(1);
    settle();
    EXPECT_EQ(repository.pages.count(), 2) << "a failed page is not asked for again unbidden";

    click(u"knowledgeBaseListRetry"_qs);
    settle();
    ASSERT_EQ(repository.pages.count(), 3);
    EXPECT_EQ(repository.pages.last(), 2);
    EXPECT_TRUE(visible(u"knowledgeBaseListLoading"_qs));
    // Items 4 and 5 complete the list: 3 + 2 = 5 rows. Page 2 was the last of two, so the footer
    // goes.
    answerPage(knowledgePage(4, 2, 2));
    EXPECT_EQ(shownCount(u"knowledgeBaseRow"_qs), 5);
    EXPECT_EQ(shownCount(u"knowledgeBaseListFooter"_qs), 0);
}

// Deletes the same item twice, once with a failure and once with success. The dialog and the count
// of page requests show the difference: a failure leaves both as they were, a success closes the
// dialog and loads page 1 again.
TEST_F(KnowledgeBaseScreenTest, DeleteStaysBusyWhileItRunsKeepsTheDialogOnFailureAndReloadsOnSuccess)
{
    showScreen();
    answerPage(knowledgePage(1, 2, 1));
    openDeleteDialogOfFirstRow();

    click(u"knowledgeBaseDeleteConfirm"_qs);
    settle();
    ASSERT_EQ(repository.deletions.count(), 1);
    EXPECT_EQ(repository.deletions.last(), QStringList{u"qa-1"_qs});
    EXPECT_TRUE(deleteBusy());
    // The first deletion has no answer yet, so this click must not send a second.
    click(u"knowledgeBaseDeleteConfirm"_qs);
    settle();
    EXPECT_EQ(repository.deletions.count(), 1) << "a second tap while deleting does nothing";
    EXPECT_TRUE(notifications.shown.isEmpty());

    ASSERT_TRUE(repository.deletions.answer(knowledgeFailure()));
    settle();
    EXPECT_EQ(notifications.shown, QStringList{u"error: An error occurred, please try again later."_qs});
    EXPECT_TRUE(visible(u"knowledgeBaseDeleteConfirm"_qs)) << "the dialog stays for another try";
    EXPECT_FALSE(deleteBusy());
    // The one request is still the first load, so a failed deletion does not reload the list.
    EXPECT_EQ(repository.pages.count(), 1);

    click(u"knowledgeBaseDeleteConfirm"_qs);
    settle();
    ASSERT_TRUE(repository.deletions.answer(Ok{}));
    settle();
    EXPECT_TRUE(eventually([&] { return !visible(u"knowledgeBaseDeleteConfirm"_qs); }));
    ASSERT_EQ(repository.pages.count(), 2) << "the list starts again from page 1";
    EXPECT_EQ(repository.pages.last(), 1);
}

TEST_F(KnowledgeBaseScreenTest, AFailedFirstLoadOffersRetryAndAnEmptyListCanStillBePulled)
{
    showScreen();
    answerPage(knowledgeFailure());
    EXPECT_TRUE(visible(u"knowledgeBaseListError"_qs));
    EXPECT_FALSE(enabled(u"knowledge-base-manual-add"_qs)) << "adding waits for a first load";

    click(u"errorIndicatorRetry"_qs);
    settle();
    ASSERT_EQ(repository.pages.count(), 2);
    answerPage(Ok{GetQaPairsResponse{}});
    EXPECT_TRUE(visible(u"knowledgeBaseListEmpty"_qs));
    EXPECT_TRUE(enabled(u"knowledge-base-manual-add"_qs));

    // Counted just before the pull, so that the one more can be put down to it.
    const int listsBefore = repository.lists.count();
    window.drag(body(), QPointF(0, 260));
    settle();
    ASSERT_EQ(repository.pages.count(), 3) << "the empty body is pulled down to reload";
    EXPECT_EQ(repository.lists.count(), listsBefore + 1) << "the recent imports reload with the items";
    // This failure differs from the first one: the list has loaded before, so a message tells of
    // it and the error view does not take the list's place.
    answerPage(knowledgeFailure());
    EXPECT_EQ(notifications.shown, QStringList{u"error: Failed to load"_qs});
    EXPECT_TRUE(visible(u"knowledgeBaseListEmpty"_qs)) << "the list keeps what it showed";
}

TEST_F(KnowledgeBaseScreenTest, ItemPagesAreTrackedAndTheListReloadsWhenTheyCloseWhateverTheirResult)
{
    showScreen();
    answerPage(knowledgePage(1, 2, 1));
    const struct {
        const char* name;
        QString control;
        bool creating;
    } cases[]
        = {{"add manually", u"knowledge-base-manual-add"_qs, true}, {"open a row", u"knowledgeBaseRow"_qs, false}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        analytics.events.clear();
        // The second round begins after an item page, so the context is put back on the list's
        // screen. This adds no event itself: the one counted below comes from opening the item.
        analyticsContext.enterScreen(u"knowledge_base"_qs);
        const int pagesBefore = repository.pages.count();
        click(testCase.control);
        settle();
        KnowledgeBaseItemPageModel* page = pushedPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->creating(), testCase.creating);
        EXPECT_EQ(page->shownQuestion(), testCase.creating ? QString() : u"keywords 1"_qs);
        ASSERT_EQ(analytics.events.size(), 1);
        EXPECT_EQ(analytics.events.at(0).second.value(u"screen"_qs).toString(), u"knowledge_base_item"_qs);
        // Popped without a result, and the list still reloads from page 1.
        navigator.pop({});
        settle();
        ASSERT_EQ(repository.pages.count(), pagesBefore + 1);
        EXPECT_EQ(repository.pages.last(), 1);
        // Answers the reload, so the next round has rows to click and no request left waiting.
        answerPage(knowledgePage(1, 2, 1));
    }
}

TEST_F(KnowledgeBaseScreenTest, TabReachesEveryControlWithItsRing)
{
    showScreen();
    answerPage(knowledgePage(1, 1, 1));
    // A single row keeps the chain short: the bar, the two buttons, then the row and its menu as
    // separate stops.
    expectTabChain(window,
                   {u"globalAppBarBack"_qs, u"knowledge-base-primary-import"_qs, u"knowledge-base-manual-add"_qs,
                    u"knowledgeBaseRow"_qs, u"knowledgeBaseItemMenu"_qs});
}

} // namespace
} // namespace vantoro::test
