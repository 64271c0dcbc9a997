/*
 * Tests the panel model and its helpers without loading any QML. The width rule and the attempt
 * menu entry are plain functions checked against tables of cases. The remaining tests build a
 * panel over the workspace fixture with callbacks that count closes and log switch requests, then
 * read its records and history as the variant maps it hands out. Attempts are served to the
 * fixture before a panel is built, since its history is read straight afterwards.
 */
#include "ui/resume/workspace/resume_attempt_menu_entry.h"
#include "ui/resume/workspace/resume_detail_panel_model.h"
#include "ui/scoped_language.h"
#include "workspace_fixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

namespace vantoro {
namespace {

using test::analysisAttempt;
using AttemptStatus = ResumeAnalysisAttemptStatus;

// The middle rows are 62% of the window: 1300 gives 806 and 1200 gives 744. At 1000 that would be
// 620, which is raised to 720, and at 1500 it would be 930, which is cut to 900.
TEST(ResumeDetailPanelWidthTest, TakesMostOfTheWindowWithinBounds)
{
    for (const auto& [window, panel] :
         std::vector<std::pair<qreal, qreal>>{{1000, 720}, {2000, 900}, {1300, 806}, {1200, 744}, {1500, 900}}) {
        EXPECT_DOUBLE_EQ(ResumeDetailPanelModel::panelWidthFor(window), panel) << window;
    }
}

// One status with the title stored on the attempt and the title, icon, colour and label the menu
// should show for it.
struct EntryCase {
    const char* name;
    AttemptStatus status;
    QString title;
    QString shownTitle;
    QString iconName;
    QColor color;
    QString label;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EntryCase. Without it a failing case is printed as raw bytes.
void PrintTo(const EntryCase& row, std::ostream* out)
{
    *out << row.name;
}

class ResumeAttemptMenuEntryTest : public ::testing::TestWithParam<EntryCase> {
protected:
    // The labels and the fallback title are translated, so the language is set before the test
    // body runs and stays for the whole case.
    test::ScopedLanguage language{u"zh"_qs};
};

TEST_P(ResumeAttemptMenuEntryTest, ShowsStatusTitleAndLocalTime)
{
    const EntryCase& row = GetParam();
    // A QDateTime built from a date and a time is local, so the expected text holds in whatever
    // time zone the test runs. The 45 seconds are dropped, not rounded: 09:07:45 shows as 09:07.
    const qint64 created = QDateTime(QDate(2026, 3, 5), QTime(9, 7, 45)).toMSecsSinceEpoch();
    ResumeAnalysisAttemptSummary attempt = analysisAttempt(12, row.status, created);
    attempt.title = row.title;

    const ResumeAttemptMenuEntry entry = resumeAttemptMenuEntry(attempt);
    EXPECT_EQ(entry.attemptId, 12);
    EXPECT_EQ(entry.title, row.shownTitle);
    EXPECT_EQ(entry.iconName, row.iconName);
    EXPECT_EQ(entry.color, row.color);
    EXPECT_EQ(entry.detail, row.label + u" · 2026-03-05 09:07"_qs);
}

// Five statuses share three colours: amber while queued or running, green once succeeded, red when
// failed or abandoned.
const QColor amber{0xA0, 0x47, 0x0A};
const QColor green{0x0A, 0x6E, 0x3A};
const QColor red{0xB9, 0x1C, 0x1C};

// An empty title and one of pure whitespace both fall back to the default title. The title with a
// space on each side is shown with its spaces, so blankness is tested on the text but the text
// itself is not trimmed.
INSTANTIATE_TEST_SUITE_P(Statuses, ResumeAttemptMenuEntryTest,
                         ::testing::Values(EntryCase{"Queued", AttemptStatus::queued, u"标准版"_qs, u"标准版"_qs,
                                                     u"autorenew"_qs, amber, u"分析中"_qs},
                                           EntryCase{"Running", AttemptStatus::running, u" 深度 "_qs, u" 深度 "_qs,
                                                     u"autorenew"_qs, amber, u"分析中"_qs},
                                           EntryCase{"Succeeded", AttemptStatus::succeeded, u""_qs, u"面试官视角"_qs,
                                                     u"check_circle"_qs, green, u"已有报告"_qs},
                                           EntryCase{"Failed", AttemptStatus::failed, u" \t "_qs, u"面试官视角"_qs,
                                                     u"error_outline"_qs, red, u"分析未完成"_qs},
                                           EntryCase{"Abandoned", AttemptStatus::abandoned, u"x"_qs, u"x"_qs,
                                                     u"error_outline"_qs, red, u"分析未完成"_qs}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

class ResumeDetailPanelModelTest : public test::WorkspaceFixture {
protected:
    // The shown record is record() whatever the list holds, so a test chooses its position by
    // where it puts record() in the list. The callbacks capture the fixture, which must outlive
    // the panel.
    std::unique_ptr<ResumeDetailPanelModel> makePanel(QList<Thread> records,
                                                      ResumeWorkspaceTab::Value tab = ResumeWorkspaceTab::Content)
    {
        return std::make_unique<ResumeDetailPanelModel>(
            dependencies(), record(), makeAnalysis(), [this] { ++closes; }, tab, std::move(records),
            [this](Thread target, ResumeWorkspaceTab::Value targetTab) {
                switches.emplace_back(std::move(target), targetTab);
            });
    }

    int closes = 0;
    // The target record and tab of each switch request, in call order. Nothing acts on them, so
    // the panel stays on its record after a request.
    std::vector<std::pair<Thread, ResumeWorkspaceTab::Value>> switches;
};

TEST_F(ResumeDetailPanelModelTest, SwitchOffersTheOtherRecordsOnTheTabShownNow)
{
    const Thread other = record(202, u"设计师简历"_qs);
    const Thread sameIdAgain = record(202, u"设计师简历（旧）"_qs);
    const auto single = makePanel({record()});
    EXPECT_FALSE(single->canSwitch());

    // record() stands at index 1, between two records that share id 202. Asking for index 2
    // therefore yields the record at index 0, because the target is looked up by its id.
    const auto panel = makePanel({other, record(), sameIdAgain});
    ASSERT_TRUE(panel->canSwitch());
    EXPECT_EQ(panel->currentRecordIndex(), 1);
    const QVariantList rows = panel->records();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].toMap().value(u"title"_qs), u"设计师简历"_qs);
    EXPECT_EQ(rows[0].toMap().value(u"current"_qs), false);
    EXPECT_EQ(rows[1].toMap().value(u"current"_qs), true);

    // The panel was built on the Content tab, so the Analysis tab in the request shows that the
    // tab is read when switching, not when building.
    panel->workspace()->selectTab(ResumeWorkspaceTab::Analysis);
    panel->switchToRecord(2);
    ASSERT_EQ(switches.size(), 1U);
    EXPECT_EQ(switches[0].first, other) << "the first record with that id";
    EXPECT_EQ(switches[0].second, ResumeWorkspaceTab::Analysis);

    // Index 0 is another record and would be accepted if the panel were idle. Busy blocks the
    // switch but not the close.
    panel->setBusy(true);
    panel->switchToRecord(0);
    EXPECT_EQ(switches.size(), 1U) << "nothing while the host switches";
    panel->close();
    EXPECT_EQ(closes, 1);
}

TEST_F(ResumeDetailPanelModelTest, HistoryCountsAndMarksTheShownAttempt)
{
    test::ScopedLanguage english{u"en"_qs};
    analyses.serve({});
    const auto empty = makePanel({record()});
    EXPECT_FALSE(empty->hasAttempts());
    EXPECT_EQ(empty->historyAccessibleName(), u"Analysis history (0)"_qs);
    EXPECT_TRUE(empty->historyEntries().isEmpty());

    // Served from the newest creation time, 300, down to 100, and the entries are expected in that
    // same order.
    analyses.serve({analysisAttempt(33, AttemptStatus::running, 300),
                    analysisAttempt(32, AttemptStatus::succeeded, 200),
                    analysisAttempt(31, AttemptStatus::failed, 100)});
    const auto panel = makePanel({record()});
    EXPECT_TRUE(panel->hasAttempts());
    EXPECT_EQ(panel->historyAccessibleName(), u"Analysis history (3)"_qs);
    QStringList order;
    // Collecting the mark of each entry shows that the first is current and also that no second
    // one is.
    QList<bool> current;
    for (const QVariant& entry : panel->historyEntries()) {
        order.append(entry.toMap().value(u"attemptId"_qs).toString());
        current.append(entry.toMap().value(u"current"_qs).toBool());
    }
    EXPECT_EQ(order, (QStringList{u"33"_qs, u"32"_qs, u"31"_qs}));
    EXPECT_EQ(current, (QList<bool>{true, false, false})) << "the running attempt is shown first";
}

TEST_F(ResumeDetailPanelModelTest, ChoosingAnAttemptFromTheContentTabShowsItOnTheAnalysisTab)
{
    analyses.serve(
        {analysisAttempt(32, AttemptStatus::succeeded, 200), analysisAttempt(31, AttemptStatus::failed, 100)});
    const auto panel = makePanel({record()});
    // Watches from after construction, so only changes caused by the steps below are counted.
    QSignalSpy entriesChanged(panel.get(), &ResumeDetailPanelModel::attemptsChanged);
    ASSERT_EQ(panel->workspace()->selectedTab(), ResumeWorkspaceTab::Content);

    panel->historyMenuOpened();
    // Attempt 31 is the older one at index 1, so its details have to be fetched and the current
    // mark has to move there.
    panel->showAttempt(31);
    EXPECT_EQ(panel->workspace()->selectedTab(), ResumeWorkspaceTab::Analysis);
    EXPECT_EQ(analyses.details.last(), 31);
    EXPECT_EQ(panel->workspace()->shownAttemptId(), 31);
    EXPECT_EQ(panel->historyEntries()[1].toMap().value(u"current"_qs), true);
    EXPECT_FALSE(entriesChanged.isEmpty());
    // Still one after an attempt was chosen, so the event belongs to opening the menu and not to
    // the choice.
    EXPECT_EQ(analytics.actions().count(u"history_opened"_qs), 1);
}

} // namespace
} // namespace vantoro
