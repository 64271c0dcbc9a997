/*
 * Loads the real list screen in a window and checks its layout, paging, keyboard order and row
 * menu at a wide and a narrow size. A test calls show() first, which opens the model and loads the
 * screen while the first page is still unanswered, then showRecords() to answer it, and settles
 * the window before looking at items. Items are found by object name, and since a replaced layout
 * can still be in the tree, the lookups filter by visibility where that matters.
 */
#include "ui/core/themes/palette.h"
#include "ui/qml_window.h"
#include "ui/resume/list/resume_list_fixture.h"
#include "ui/resume/resume_view_model.h"
#include "ui/resume/tab_chain.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace vantoro::test {
namespace {

class ResumeListScreenTest : public ResumeListFixture {
protected:
    // The window gets its size before the screen is loaded, so the first layout built is the one
    // for that width.
    void show(QSize size)
    {
        window.resize(size);
        open();
        ASSERT_NE(window.load(QUrl(u"qrc:/qt/qml/Vantoro/ui/resume/list/ResumeListScreen.qml"_qs),
                              {{u"viewModel"_qs, QVariant::fromValue(model.get())}}),
                  nullptr);
        window.settle();
    }

    // Looks for the ids 1 to 40, which covers the records these tests show; a row with a higher id
    // would not be counted.
    [[nodiscard]] QList<QQuickItem*> rows() const
    {
        QList<QQuickItem*> found;
        for (int id = 1; id <= 40; ++id)
            found.append(window.findAll(u"resumeRow-"_qs + QString::number(id)));
        return found;
    }

    // Whether an item of that name is on screen; a layout just swapped out may linger unseen.
    [[nodiscard]] bool shows(const QString& objectName) const
    {
        const QList<QQuickItem*> items = window.findAll(objectName);
        return std::any_of(items.begin(), items.end(), [](QQuickItem* item) { return item->isVisible(); });
    }

    // Returns the first visible match, or null when there is none.
    [[nodiscard]] QQuickItem* shown(const QString& objectName) const
    {
        for (QQuickItem* item : window.findAll(objectName)) {
            if (item->isVisible())
                return item;
        }
        return nullptr;
    }

    QmlWindow window;
};

TEST_F(ResumeListScreenTest, TheWideRailLoadsEveryPageAtOnce)
{
    show({1280, 832});
    EXPECT_TRUE(shows(u"resumeListLoading"_qs));
    // The list is told there are 3 pages. Each answer brings the request for the next page without
    // any scrolling, and the rows add up to 2 + 1 + 1 = 4.
    showRecords({record(1), record(2)}, 3);
    window.settle();
    ASSERT_EQ(records.pages.last(), 2) << "the next page is asked for without scrolling";
    records.pages.answer(Ok{ListThreads{.totalPages = 3, .threads = {record(3)}}});
    window.settle();
    ASSERT_EQ(records.pages.last(), 3);
    records.pages.answer(Ok{ListThreads{.totalPages = 3, .threads = {record(4)}}});
    window.settle();
    EXPECT_EQ(rows().size(), 4);
    ASSERT_NE(shown(u"knowledgeBasePanel"_qs), nullptr);
    EXPECT_GT(shown(u"knowledgeBasePanel"_qs)->width(), 380) << "the knowledge base takes the free width";
    EXPECT_TRUE(window.warnings().isEmpty()) << window.warnings().join(u'\n').toStdString();
}

TEST_F(ResumeListScreenTest, TheNarrowListShowsItsStatesAndAsksForMoreNearItsEnd)
{
    show({390, 844});
    showRecords({}, 1);
    window.settle();
    EXPECT_TRUE(shows(u"resumeListEmpty"_qs));

    // The reset leaves a new first-page request waiting, and refusing it brings up the failed
    // state. The click on retry then makes the request that showRecords() answers below.
    model->resumes()->resetThreads();
    records.pages.answer(apiFailure(500));
    window.settle();
    EXPECT_TRUE(shows(u"resumeListFailed"_qs));
    window.click(shown(u"resumeListRetry"_qs));
    window.settle();
    QList<Thread> many;
    for (int id = 1; id <= 20; ++id)
        many.append(record(id));
    showRecords(many, 2);
    window.settle();
    // A second page exists, yet the last page asked for is still 1. Unlike the wide rail, the
    // narrow list waits until its end is near.
    EXPECT_EQ(records.pages.last(), 1) << "twenty rows fill more than the window";
    EXPECT_TRUE(window.warnings().isEmpty()) << window.warnings().join(u'\n').toStdString();
}

TEST_F(ResumeListScreenTest, TabReachesEveryControlOfTheWideListInReadingOrder)
{
    show({1280, 832});
    showRecords({record(1), record(2)});
    window.settle();
    // Each row has three stops, so two rows after the three buttons make 3 + 6 = 9. The knowledge
    // list itself is no stop here, as it is when it has items in the next test.
    const QStringList row{u"resumeRowOpen"_qs, u"resumeAnalysisStatusAction"_qs, u"resumeRowMenu"_qs};
    expectTabChain(window,
                   QStringList{u"knowledgeBasePanelAdd"_qs, u"knowledgeBasePanelImport"_qs, u"resumeListAdd"_qs} + row
                       + row);
}

// However many knowledge items there are, the resumes are a few Tab presses from the start:
// the knowledge items take one stop.
TEST_F(ResumeListScreenTest, TabPassesAllTheKnowledgeItemsInOneStop)
{
    // Set before show(), because opening the screen is what loads the knowledge items. The same 20
    // items are given for whichever page is asked.
    knowledge.pages.respond = [](int) -> std::optional<Result<GetQaPairsResponse>> {
        QList<QaPair> items;
        for (int id = 1; id <= 20; ++id)
            items.append({u"qa-"_qs + QString::number(id), u"keywords"_qs, u"answer"_qs});
        return Ok{GetQaPairsResponse{.pairs = items, .total = 40, .totalPage = 2}};
    };
    show({1280, 832});
    showRecords({record(1), record(2)});
    window.settle();
    ASSERT_NE(shown(u"knowledgeBasePanelRow"_qs), nullptr);
    // The chain stops at the first resume row: with 20 items loaded, that row is still the fifth
    // stop.
    expectTabChain(window, {u"knowledgeBasePanelAdd"_qs, u"knowledgeBasePanelImport"_qs, u"knowledgeBasePanelList"_qs,
                            u"resumeListAdd"_qs, u"resumeRowOpen"_qs});
}

TEST_F(ResumeListScreenTest, RowMenuSaysDeleteInTheDangerColourAndKeepsOffTheWindowsEdge)
{
    for (const QSize size : {QSize(1280, 832), QSize(390, 844)}) {
        SCOPED_TRACE(size.width());
        show(size);
        showRecords({record(1)});
        window.settle();
        QQuickItem* menuButton = shown(u"resumeRowMenu"_qs);
        ASSERT_NE(menuButton, nullptr);
        window.click(menuButton);
        window.settle();

        QQuickItem* deleteEntry = shown(u"resumeRowDelete"_qs);
        ASSERT_NE(deleteEntry, nullptr);
        const auto* text = deleteEntry->findChild<QQuickItem*>(u"dangerMenuItemText"_qs);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->property("color").value<QColor>(), palette::danger);

        // The entry is mapped to scene coordinates so it can be compared with the window. Its
        // right edge may reach 1272 in the window of 1280, and 382 in that of 390.
        const QRectF entry = deleteEntry->mapRectToScene(deleteEntry->boundingRect());
        EXPECT_LE(entry.right(), size.width() - 8) << "the menu touches the window's right edge";
        // Closes the menu before the next round loads the screen at the other size.
        QTest::keyClick(&window.window(), Qt::Key_Escape);
        window.settle();
    }
}

TEST_F(ResumeListScreenTest, RowsNarrowerThanTheRulePutTheStatusUnderTheTitle)
{
    // The rule is checked on both sides of its border without a window: 519 is still narrow and
    // 520 is already wide.
    EXPECT_FALSE(ResumeListScreenModel::isWideRow(519));
    EXPECT_TRUE(ResumeListScreenModel::isWideRow(520));
}

} // namespace
} // namespace vantoro::test
