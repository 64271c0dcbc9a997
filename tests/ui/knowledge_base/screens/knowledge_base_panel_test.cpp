/*
 * Shows the knowledge base panel alone in a window of a chosen size and checks its header, list,
 * empty state, item opening and keyboard use. showPanel builds a new model and page, and the first
 * page request then waits until the test answers or fails it. Tests that load the panel in a loop
 * and look just at the header fail that request at the end of a round, so it is not left for the
 * next one. Places are compared in window coordinates, which lets items with different parents be
 * measured against each other.
 */
#include "support/printers.h"
#include "ui/keyboard_focus.h"
#include "ui/knowledge_base/screens/knowledge_base_window_fixture.h"
#include "ui/shots.h"
#include "ui/text_cut_check.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace vantoro::test {
namespace {

class KnowledgeBasePanelTest : public KnowledgeBaseWindowTest {
protected:
    KnowledgeBasePanelTest()
        : KnowledgeBaseWindowTest({1280, 832})
    {
    }
    // The page goes before the models it shows.
    ~KnowledgeBasePanelTest() override { window.load(u"Item {}"_qs); }
    KnowledgeBasePanelTest(const KnowledgeBasePanelTest&) = delete;
    KnowledgeBasePanelTest& operator=(const KnowledgeBasePanelTest&) = delete;

    // The panel filling a window of `size`; its first page waits for the test.
    void showPanel(QSize size = {900, 700})
    {
        // Assigning panel below destroys the former model, so the page that shows it is unloaded
        // first.
        window.load(u"Item {}"_qs);
        window.resize(size);
        panel = std::make_unique<KnowledgeBasePanelModel>(viewModels(), services(),
                                                          std::make_unique<ScriptedFileChooser>(), clock);
        // This page takes its model under the name "panel", so the name is passed along.
        show(QUrl(u"qrc:/qt/qml/Vantoro/ui/knowledge_base/panel/KnowledgeBasePanel.qml"_qs), panel.get(), "panel");
    }

    // Mapped to the scene, because an item's own y counts from its parent and the header's items
    // need not share one.
    [[nodiscard]] qreal top(const QString& name) const { return item(name)->mapToScene({0, 0}).y(); }
    [[nodiscard]] qreal bottom(const QString& name) const
    {
        const QQuickItem* found = item(name);
        return found->mapToScene({0, found->height()}).y();
    }

    std::unique_ptr<KnowledgeBasePanelModel> panel;
};

TEST_F(KnowledgeBasePanelTest, TheButtonsMoveUnderTheTitleBelow560Pixels)
{
    // The two widths stand on either side of the limit: 559 is the last with the buttons below,
    // 560 the first with them beside the title.
    const struct {
        int width;
        bool besideTitle;
    } cases[] = {{559, false}, {560, true}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.width);
        showPanel({testCase.width, 700});
        keepPicture(window.grab(), u"knowledge-base-panel-header-"_qs + QString::number(testCase.width));
        EXPECT_EQ(item(u"knowledgeBasePanelHeader"_qs)->property("wide").toBool(), testCase.besideTitle);
        // Beside means that the Add button starts above the subtitle's lower edge, so the two
        // overlap in height. Below means that it starts at that edge or further down.
        if (testCase.besideTitle)
            EXPECT_LT(top(u"knowledgeBasePanelAdd"_qs), bottom(u"knowledgeBasePanelSubtitle"_qs));
        else
            EXPECT_GE(top(u"knowledgeBasePanelAdd"_qs), bottom(u"knowledgeBasePanelSubtitle"_qs));
        // Ends this round's first page request, so that none is left waiting when the next width
        // is shown.
        repository.pages.failWaiting(knowledgeFailure().error);
        settle();
    }
}

// Beside the buttons, from 560 px, the title and subtitle may be cut short.
TEST_F(KnowledgeBasePanelTest, TheHeaderShowsWholeWhereTheButtonsGoBelow)
{
    for (const QString& language : {u"zh"_qs, u"en"_qs}) {
        // The language is set before the panel is loaded, so its first layout already uses the
        // texts being measured.
        EXPECT_TRUE(texts.apply(AppLocale::parse(language), window.engine()));
        for (const int width : {420, 535, 559}) {
            SCOPED_TRACE(QString(language + u" "_qs + QString::number(width)).toStdString());
            showPanel({width, 700});
            EXPECT_EQ(textsThatAreCut(window), QStringList());
            repository.pages.failWaiting(knowledgeFailure().error);
            settle();
        }
    }
}

// Takes one panel through its three states without rows: waiting, failed, and loaded but empty.
// Add stays disabled through the first two and is enabled by a successful load, even one that
// brings no items.
TEST_F(KnowledgeBasePanelTest, NothingListedShowsTheWaitTheFailureOrTheChineseStartingPoints)
{
    showPanel();
    EXPECT_TRUE(visible(u"knowledgeBasePanelLoading"_qs));
    EXPECT_FALSE(enabled(u"knowledgeBasePanelAdd"_qs));
    answerPage(knowledgeFailure());
    EXPECT_TRUE(visible(u"knowledgeBasePanelError"_qs));
    EXPECT_FALSE(enabled(u"knowledgeBasePanelAdd"_qs)) << "adding waits for a first load";

    // Retry sends a new request, and the empty response below answers that one.
    click(u"errorIndicatorRetry"_qs);
    settle();
    answerPage(Ok{GetQaPairsResponse{}});
    EXPECT_TRUE(visible(u"knowledgeBaseEmptyState"_qs));
    EXPECT_EQ(textOf(u"knowledgeBasePanelCount"_qs), u"0 records"_qs);
    EXPECT_EQ(shownCount(u"knowledgeBaseStarterChip"_qs), 4) << "the starting points show in English too";
    EXPECT_TRUE(enabled(u"knowledgeBasePanelAdd"_qs));
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(u'\n').toStdString();
}

// The chips may take several rows in a narrow panel, so the group's outer edges are measured and
// not a single chip.
TEST_F(KnowledgeBasePanelTest, TheStartingPointsStandCentredUnderTheEmptyText)
{
    for (const int width : {553, 360}) {
        SCOPED_TRACE(width);
        showPanel({width, 700});
        answerPage(Ok{GetQaPairsResponse{}});
        const QList<QQuickItem*> chips = column(u"knowledgeBaseStarterChip"_qs);
        const QQuickItem* title = item(u"knowledgeBaseEmptyTitle"_qs);
        ASSERT_FALSE(chips.isEmpty());
        ASSERT_NE(title, nullptr);
        // Left starts from a real chip so that min has a true value to compare with; right can
        // start at 0, as the chips lie to the right of the window's edge. Chips reaching from 100
        // to 450 would have their middle at 275.
        qreal left = chips.first()->mapToScene({0, 0}).x();
        qreal right = 0;
        for (const QQuickItem* chip : chips) {
            left = std::min(left, chip->mapToScene({0, 0}).x());
            right = std::max(right, chip->mapToScene({chip->width(), 0}).x());
        }
        const qreal titleCentre = title->mapToScene({title->width() / 2, 0}).x();
        // One pixel of difference is allowed for rounding in the layout.
        EXPECT_NEAR((left + right) / 2, titleCentre, 1.0);
    }
}

TEST_F(KnowledgeBasePanelTest, RowsStayThroughReloadsAndAFailedNextPageOffersRetry)
{
    showPanel();
    // Three items from number 1, on the first of two pages. The loading row is in view at once and
    // asks for page 2, which makes two requests.
    answerPage(knowledgePage(1, 3, 2));
    EXPECT_EQ(shownCount(u"knowledgeBasePanelRow"_qs), 3);
    // Two dividers stand between the three rows, and the third separates the last row from the
    // loading row.
    EXPECT_EQ(shownCount(u"knowledgeBasePanelDivider"_qs), 3) << "one above the loading row too";
    ASSERT_EQ(repository.pages.count(), 2);
    EXPECT_TRUE(visible(u"knowledgeBaseListLoading"_qs));

    answerPage(knowledgeFailure());
    EXPECT_TRUE(visible(u"knowledgeBaseListRetry"_qs));
    click(u"knowledgeBaseListRetry"_qs);
    settle();
    ASSERT_EQ(repository.pages.count(), 3);
    EXPECT_EQ(repository.pages.last(), 2);

    // A pull while rows show keeps them until the new first page replaces them.
    repository.pages.failWaiting(knowledgeFailure().error);
    settle();
    window.drag(item(u"knowledgeBasePanelList"_qs), QPointF(0, 260));
    settle();
    ASSERT_EQ(repository.pages.last(), 1);
    EXPECT_EQ(shownCount(u"knowledgeBasePanelRow"_qs), 3);
    answerPage(knowledgeFailure());
    // The failures of page 2 show in the list's retry row and add no message, so this list holds
    // just the one from the failed reload.
    EXPECT_EQ(notifications.shown, QStringList{u"error: Failed to load"_qs});
    EXPECT_EQ(shownCount(u"knowledgeBasePanelRow"_qs), 3);
}

// The same click on a row has two outcomes, decided by the window's width: a dialog at 1280, a
// pushed page at 900. Each round checks that one came and the other did not.
TEST_F(KnowledgeBasePanelTest, ExpandedWindowsOpenItemsInADialogAndOthersPushThePage)
{
    const struct {
        int width;
        bool dialog;
    } cases[] = {{1280, true}, {900, false}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.width);
        showPanel({testCase.width, 800});
        answerPage(knowledgePage(1, 1, 1));
        click(u"knowledgeBasePanelRow"_qs);
        settle();
        EXPECT_EQ(visible(u"knowledgeBaseItemDialog"_qs) || visible(u"knowledgeBaseItemCancel"_qs), testCase.dialog);
        EXPECT_EQ(pushedPage() != nullptr, !testCase.dialog);
        // Leaves the item the way it was opened, before the next width is tried.
        if (testCase.dialog)
            click(u"knowledgeBaseItemCancel"_qs);
        else
            navigator.pop({});
        settle();
    }
}

// The items are one stop of the Tab chain, so Tab gets past them at once: the arrow keys, Home
// and End choose an item, Enter opens it, and the menu key or Shift+F10 offers its menu, which
// starts on its entry and gives the keyboard back to the list.
TEST_F(KnowledgeBasePanelTest, TheKeyboardChoosesAnItemOpensItAndOffersItsMenu)
{
    showPanel();
    answerPage(knowledgePage(1, 5, 1));
    const QStringList stops{u"knowledgeBasePanelAdd"_qs, u"knowledgeBasePanelImport"_qs,
                            u"knowledgeBasePanelList"_qs};
    // Three Tabs end on the list, which then has the keyboard for all the keys that follow.
    ASSERT_EQ(tabThrough(window, stops, 3), stops);
    QQuickItem* list = item(u"knowledgeBasePanelList"_qs);
    ASSERT_NE(list, nullptr);
    // Takes modifiers, which Shift+F10 needs, and settles after each key so that the next check
    // sees its effect.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&window.window(), key, modifiers);
        settle();
    };
    // The rows that show the keyboard's ring.
    const auto ringed = [&] {
        QStringList questions;
        for (const QQuickItem* row : column(u"knowledgeBasePanelRow"_qs)) {
            if (showsFocus(*row))
                questions.append(row->property("question").toString());
        }
        return questions;
    };
    // Arriving by Tab already rings the first item, before an arrow key is pressed.
    EXPECT_EQ(ringed(), QStringList{u"keywords 1"_qs});

    // Five rows have the indexes 0 to 4. From 0 the keys lead to 1, 2, 1, 4, 4, 0, 0 and 1: Down
    // on the last row and Up on the first stay where they are and don't wrap round.
    const struct {
        Qt::Key key;
        int chosen;
    } moves[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}, {Qt::Key_End, 4},
                 {Qt::Key_Down, 4}, {Qt::Key_Home, 0}, {Qt::Key_Up, 0}, {Qt::Key_Down, 1}};
    for (const auto& move : moves) {
        press(move.key);
        EXPECT_EQ(list->property("currentIndex").toInt(), move.chosen) << move.key;
    }
    // The indexes count from 0 and the questions from 1, so index 1 is "keywords 2". It must also
    // be the one row with a ring.
    EXPECT_EQ(ringed(), QStringList{u"keywords 2"_qs});

    press(Qt::Key_Return);
    ASSERT_NE(pushedPage(), nullptr);
    EXPECT_EQ(pushedPage()->shownQuestion(), u"keywords 2"_qs);
    navigator.pop({});
    settle();

    for (const auto modifiers : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        SCOPED_TRACE(modifiers == Qt::NoModifier ? "menu key" : "Shift+F10");
        press(modifiers == Qt::NoModifier ? Qt::Key_Menu : Qt::Key_F10, modifiers);
        ASSERT_TRUE(visible(u"knowledgeBaseItemDelete"_qs));
        // Escape must close the menu and hand the focus back to the list, or the next round's key
        // would not reach it.
        press(Qt::Key_Escape);
        EXPECT_FALSE(visible(u"knowledgeBaseItemDelete"_qs));
        EXPECT_TRUE(list->hasActiveFocus());
    }
    press(Qt::Key_Menu);
    // Space is pressed without an arrow key before it, so the confirmation appears only if the
    // menu's entry had the focus on opening.
    press(Qt::Key_Space);
    EXPECT_TRUE(visible(u"knowledgeBaseDeleteConfirm"_qs)) << "the menu starts on its entry";
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(u'\n').toStdString();
}

TEST_F(KnowledgeBasePanelTest, BesideTheButtonsTheTitleShowsWholeWhereItHasRoom)
{
    // At 560 the buttons join the title's row and leave the English title too little room.
    const struct {
        const char16_t* language;
        int width;
    } cases[] = {{u"zh", 560}, {u"zh", 900}, {u"en", 900}};
    for (const auto& testCase : cases) {
        const QString language = QString::fromUtf16(testCase.language);
        SCOPED_TRACE(language.toStdString() + " at " + std::to_string(testCase.width));
        ASSERT_TRUE(texts.apply(AppLocale::parse(language), window.engine()));
        showPanel({testCase.width, 700});
        const QQuickItem* title = item(u"knowledgeBasePanelTitle"_qs);
        ASSERT_NE(title, nullptr);
        // Text sets truncated when it has cut its content short, so this tests the title alone and
        // says nothing of the subtitle.
        EXPECT_FALSE(title->property("truncated").toBool());
        repository.pages.failWaiting(knowledgeFailure().error);
        settle();
    }
}

} // namespace
} // namespace vantoro::test
