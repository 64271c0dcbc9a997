/*
 * Loads the panel's QML in a window over a live panel model and works it by mouse and keyboard.
 * show() builds the model, the window and the page in that order; tests then find items by object
 * name, click or press keys, and read item properties, the fixture's recorders and the two
 * callback logs. The panel has its expanded form from a width of 980 and its compact form below
 * it. Attempts are served before show(), and each call to show() starts again with a new model and
 * window.
 */
#include "ui/keyboard_focus.h"
#include "ui/qml_window.h"
#include "ui/resume/tab_chain.h"
#include "ui/resume/view/resume_view_controller.h"
#include "ui/resume/workspace/resume_detail_panel_model.h"
#include "ui/scoped_language.h"
#include "workspace_fixture.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace vantoro {
namespace {

using test::analysisAttempt;
using AttemptStatus = ResumeAnalysisAttemptStatus;

const QUrl kPanel{u"qrc:/qt/qml/Vantoro/ui/resume/workspace/ResumeDetailExpandedPanel.qml"_qs};

// The panel as the detail host shows it, over the whole window.
class ResumeDetailPanelTest : public test::WorkspaceFixture {
protected:
    // The page holds a plain pointer to the panel model, so the window is closed before the model
    // is destroyed. Closing it here also checks the QML warnings of the last window.
    ~ResumeDetailPanelTest() override
    {
        closeWindow();
        panel.reset();
    }

    // Every window shown says nothing wrong about its QML.
    void closeWindow()
    {
        // There is no window before the first show(), and none when a test never calls it.
        if (window) {
            EXPECT_EQ(window->warnings(), QStringList{});
        }
        window.reset();
    }

    // Item pointers from an earlier call are dead after this and must be looked up again. The
    // closes and switches counted so far are kept.
    QQuickItem* show(QSize size, QList<Thread> records, ResumeWorkspaceTab::Value tab = ResumeWorkspaceTab::Content)
    {
        closeWindow();
        panel = std::make_unique<ResumeDetailPanelModel>(
            dependencies(), record(), makeAnalysis(), [this] { ++closes; }, tab, std::move(records),
            [this](Thread target, ResumeWorkspaceTab::Value targetTab) {
                switches.emplace_back(std::move(target), targetTab);
            });
        window = std::make_unique<test::QmlWindow>(size);
        QQuickItem* page = window->load(kPanel, {{u"viewModel"_qs, QVariant::fromValue(panel.get())}});
        window->settle();
        return page;
    }

    [[nodiscard]] QQuickItem* find(const QString& name) const { return window->find(name); }
    // A missing item counts as hidden, so this serves both for parts that are not loaded and for
    // parts that are merely invisible. isVisible is also false when a parent is hidden.
    [[nodiscard]] bool visible(const QString& name) const
    {
        const QQuickItem* item = find(name);
        return item && item->isVisible();
    }
    // Looked up as a QObject, because a Qt Quick Controls menu is a popup and not a QQuickItem.
    [[nodiscard]] bool menuOpen(const QString& name) const
    {
        const QObject* menu = window->find<QObject>(name);
        EXPECT_NE(menu, nullptr) << name.toStdString();
        return menu && menu->property("opened").toBool();
    }
    // Items of an open menu, by name, in order.
    [[nodiscard]] QList<QQuickItem*> menuRows(const QString& prefix, int count) const
    {
        // A row that is not found becomes a null entry, so the list has count entries in every
        // case. Callers check for null before they read a row.
        QList<QQuickItem*> rows;
        for (int index = 0; index < count; ++index)
            rows.append(window->findAll(prefix + QString::number(index)).value(0));
        return rows;
    }
    // The key goes to the window, which hands it to whatever has the focus, so the result depends
    // on what was clicked or opened before.
    void press(Qt::Key key)
    {
        QTest::keyClick(&window->window(), key);
        window->settle();
    }

    // Set before a window loads, since the tests compare English text.
    test::ScopedLanguage english{u"en"_qs};
    std::unique_ptr<ResumeDetailPanelModel> panel;
    std::unique_ptr<test::QmlWindow> window;
    int closes = 0;
    std::vector<std::pair<Thread, ResumeWorkspaceTab::Value>> switches;
};

TEST_F(ResumeDetailPanelTest, StandsAtTheRightEdgeOfWideWindowsAndFillsNarrowOnes)
{
    // At 1300 the sheet is 806 wide and starts at x = 494. 1000 and 2000 meet the lower and upper
    // bounds of 720 and 900. 979 is one short of the expanded form, so the sheet fills the window
    // and starts at 0.
    for (const auto& [size, width] : std::vector<std::pair<QSize, qreal>>{
             {{1300, 800}, 806}, {{1000, 800}, 720}, {{2000, 900}, 900}, {{979, 800}, 979}}) {
        SCOPED_TRACE(size.width());
        ASSERT_NE(show(size, {record()}), nullptr);
        const QQuickItem* sheet = find(u"resumeDetailPanelSheet"_qs);
        EXPECT_DOUBLE_EQ(sheet->width(), width);
        EXPECT_DOUBLE_EQ(sheet->x(), size.width() - width);
        const bool expanded = size.width() >= 980;
        EXPECT_EQ(visible(u"resumeDetailHeader"_qs), expanded);
        EXPECT_EQ(visible(u"resumeDetailAppBar"_qs), !expanded);
    }
}

TEST_F(ResumeDetailPanelTest, NarrowingKeepsTheViewAndTheTabAndHasNoSwitch)
{
    ASSERT_NE(show({1300, 800}, {record(), record(202, u"设计师简历"_qs)}), nullptr);
    // Kept across both resizes to show that the view item is reused, since a rebuilt one would
    // lose its state.
    QQuickItem* view = find(u"resume-workspace-resume-view"_qs);
    window->click(find(u"resume-workspace-analysis-tab"_qs));
    EXPECT_TRUE(visible(u"resumeDetailSwitch"_qs));

    window->resize({900, 800});
    EXPECT_EQ(find(u"resume-workspace-resume-view"_qs), view);
    EXPECT_EQ(view->property("layout").toInt(), ResumeViewLayout::Compact);
    EXPECT_FALSE(visible(u"resumeDetailSwitch"_qs));
    EXPECT_EQ(find(u"globalAppBarTitle"_qs)->property("text").toString(), u"产品经理简历"_qs);
    EXPECT_EQ(panel->workspace()->selectedTab(), ResumeWorkspaceTab::Analysis);

    window->click(find(u"resumeDetailHistoryAction"_qs));
    // The fixture pushes no page for the panel itself, so the history page is alone on the stack.
    ASSERT_EQ(navigator.stack().size(), 1U) << "the compact form opens the history page";
    navigator.pop({});
    window->click(find(u"resumeDetailInterviewAction"_qs));
    EXPECT_EQ(copilot.interviews, QStringList{recordId()});
    // The compact form has no close button; its back arrow reaches the same close callback.
    window->click(find(u"globalAppBarBack"_qs));
    EXPECT_EQ(closes, 1);

    // The Analysis tab was chosen before narrowing, so seeing it here shows that it survived both
    // changes of form.
    window->resize({1300, 800});
    EXPECT_EQ(view->property("layout").toInt(), ResumeViewLayout::Expanded);
    EXPECT_TRUE(visible(u"resume-workspace-analysis-view"_qs));
}

TEST_F(ResumeDetailPanelTest, SwitchListsTheRecordsWithTheCurrentOneChecked)
{
    ASSERT_NE(show({1300, 800}, {record()}), nullptr);
    EXPECT_FALSE(visible(u"resumeDetailSwitch"_qs)) << "one record: the title is plain text";
    EXPECT_TRUE(visible(u"resumeDetailTitle"_qs));

    const Thread other = record(202, u"设计师简历"_qs);
    // The current record is placed second, so a check mark fixed to the first row would fail.
    ASSERT_NE(show({1300, 800}, {other, record()}), nullptr);
    // Moves off the tab the panel opened on, so that the tab passed on below can be told from the
    // initial one.
    window->click(find(u"resume-workspace-analysis-tab"_qs));
    window->click(find(u"resumeDetailSwitch"_qs));
    ASSERT_TRUE(menuOpen(u"resumeDetailSwitchMenu"_qs));
    const QList<QQuickItem*> rows = menuRows(u"resumeDetailSwitchRow_"_qs, 2);
    ASSERT_FALSE(rows.contains(nullptr));
    EXPECT_EQ(rows[0]->property("text").toString(), u"设计师简历"_qs);
    // Both rows hold a check item of the same name, so it is searched for inside its own row.
    EXPECT_FALSE(rows[0]->findChild<QQuickItem*>(u"resumeDetailSwitchCheck"_qs)->isVisible());
    EXPECT_TRUE(rows[1]->findChild<QQuickItem*>(u"resumeDetailSwitchCheck"_qs)->isVisible());

    window->click(rows[0]);
    ASSERT_EQ(switches.size(), 1U);
    EXPECT_EQ(switches[0].first, other);
    EXPECT_EQ(switches[0].second, ResumeWorkspaceTab::Analysis) << "the tab shown goes along";

    // The test plays the host, which marks the panel busy while it fetches the other record.
    panel->setBusy(true);
    window->settle();
    EXPECT_FALSE(find(u"resumeDetailSwitch"_qs)->isEnabled());
    EXPECT_TRUE(visible(u"resumeDetailSwitchSpinner"_qs));
}

TEST_F(ResumeDetailPanelTest, HistoryMenuIsOffWithoutAttemptsAndShowsTheChosenOne)
{
    ASSERT_NE(show({1300, 800}, {record()}), nullptr);
    QQuickItem* history = find(u"resumeDetailHistoryMenuButton"_qs);
    EXPECT_FALSE(history->isEnabled());
    EXPECT_EQ(history->property("accessibleName").toString(), u"Analysis history (0)"_qs);

    // A title of blanks must show the fallback text, while attempt 32 keeps the title it was made
    // with.
    ResumeAnalysisAttemptSummary untitled = analysisAttempt(31, AttemptStatus::failed, 100);
    untitled.title = u"  "_qs;
    analyses.serve({analysisAttempt(32, AttemptStatus::succeeded, 200), untitled});
    // The attempts were served after the first panel was built, so a new one is needed to see
    // them, and the button has to be found again.
    ASSERT_NE(show({1300, 800}, {record()}), nullptr);
    history = find(u"resumeDetailHistoryMenuButton"_qs);
    EXPECT_TRUE(history->isEnabled());
    EXPECT_EQ(history->property("accessibleName").toString(), u"Analysis history (2)"_qs);

    window->click(history);
    ASSERT_TRUE(menuOpen(u"resumeDetailHistoryMenu"_qs));
    EXPECT_EQ(analytics.lastEvent(u"history_opened"_qs).value(u"resume_id"_qs).toLongLong(), test::kResume);
    const QList<QQuickItem*> entries = menuRows(u"resumeDetailHistoryEntry_"_qs, 2);
    ASSERT_FALSE(entries.contains(nullptr));
    EXPECT_EQ(entries[0]->property("text").toString(), u"Attempt 32"_qs);
    EXPECT_EQ(entries[1]->property("text").toString(), u"Interviewer view"_qs);
    EXPECT_TRUE(entries[0]->property("highlighted").toBool()) << "the report shown is the current entry";

    // Choosing an entry closes the menu, leaves the Content tab and fetches the details of attempt
    // 31.
    window->click(entries[1]);
    EXPECT_FALSE(menuOpen(u"resumeDetailHistoryMenu"_qs));
    EXPECT_EQ(panel->workspace()->selectedTab(), ResumeWorkspaceTab::Analysis);
    EXPECT_EQ(analyses.details.last(), 31);
}

TEST_F(ResumeDetailPanelTest, HistoryTipStepsAsideForTheMenuItOpens)
{
    analyses.serve({analysisAttempt(32, AttemptStatus::succeeded, 200)});
    ASSERT_NE(show({1280, 832}, {record()}), nullptr);
    QQuickItem* history = find(u"resumeDetailHistoryMenuButton"_qs);
    // The offscreen platform has no hover, so the tip's own condition is read instead.
    ASSERT_FALSE(history->property("suppressToolTip").toBool());

    window->click(history);
    ASSERT_TRUE(menuOpen(u"resumeDetailHistoryMenu"_qs));
    EXPECT_TRUE(history->property("suppressToolTip").toBool()) << "the tip would cover the first entry";
    EXPECT_FALSE(history->property("toolTipShown").toBool());

    // Escape closes the menu and lifts the suppression, so the tip can show again afterwards.
    press(Qt::Key_Escape);
    ASSERT_FALSE(menuOpen(u"resumeDetailHistoryMenu"_qs));
    EXPECT_FALSE(history->property("suppressToolTip").toBool());
}

TEST_F(ResumeDetailPanelTest, HeaderActionsReachTheHost)
{
    ASSERT_NE(show({1300, 800}, {record()}), nullptr);
    window->click(find(u"resumeDetailClose"_qs));
    EXPECT_EQ(closes, 1);
    window->click(find(u"resumeDetailInterviewButton"_qs));
    EXPECT_EQ(copilot.interviews, QStringList{recordId()});
    // The earlier click on close only raised the count, so the panel is still there to receive the
    // key.
    press(Qt::Key_Escape);
    EXPECT_EQ(closes, 2) << "escape asks the host to close";
}

TEST_F(ResumeDetailPanelTest, EveryControlIsReachedByTabWithAFocusRing)
{
    analyses.serve({analysisAttempt(32, AttemptStatus::succeeded, 200)});
    ASSERT_NE(show({1300, 800}, {record(), record(202, u"设计师简历"_qs)}), nullptr);
    // The order is the header from the switch to the close button, then the two tabs. The switch
    // is in the chain because two records are listed.
    const QStringList chain{u"resumeDetailSwitch"_qs,           u"resumeDetailHistoryMenuButton"_qs,
                            u"resumeDetailInterviewButton"_qs,  u"resumeDetailClose"_qs,
                            u"resume-workspace-content-tab"_qs, u"resume-workspace-analysis-tab"_qs};
    test::expectTabChain(*window, chain);

    // The compact form has neither switch nor close button, so its chain starts at the back arrow
    // even with two records.
    ASSERT_NE(show({900, 800}, {record(), record(202, u"设计师简历"_qs)}), nullptr);
    test::expectTabChain(*window,
                         {u"globalAppBarBack"_qs, u"resumeDetailHistoryAction"_qs, u"resumeDetailInterviewAction"_qs,
                          u"resume-workspace-content-tab"_qs, u"resume-workspace-analysis-tab"_qs});

    // The menus are worked by keyboard too, and give the focus back when they close.
    ASSERT_NE(show({1300, 800}, {record(), record(202, u"设计师简历"_qs)}), nullptr);
    // Two steps through the chain land on its second name, the history button.
    EXPECT_EQ(test::tabThrough(*window, chain, 2).last(), u"resumeDetailHistoryMenuButton"_qs);
    press(Qt::Key_Space);
    ASSERT_TRUE(menuOpen(u"resumeDetailHistoryMenu"_qs));
    press(Qt::Key_Escape);
    EXPECT_FALSE(menuOpen(u"resumeDetailHistoryMenu"_qs));
    // Focus must come back to the button that opened the menu, or a keyboard user would have to
    // start the chain again.
    EXPECT_EQ(test::focusedName(*window, chain), u"resumeDetailHistoryMenuButton"_qs);
    EXPECT_EQ(closes, 0) << "escape closed the menu, not the panel";
}

} // namespace
} // namespace vantoro
