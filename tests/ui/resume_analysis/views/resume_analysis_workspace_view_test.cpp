/*
 * Drives the QML views through the view model, with a scripted repository and a hand-moved clock
 * behind it. A test first decides what the repository will answer, then loads the model, opens a
 * window and acts by click, key or model call. Items are looked up by object name once the window
 * has settled. The history tests add a fake page stack and open their own window, because the
 * history page closes itself by popping that stack.
 */
#include "resume_analysis_views_fixture.h"
#include "ui/resume/resume_analysis_views.h"
#include "ui/resume_analysis/views/resume_analysis_history_page.h"
#include "utils/fake_navigation.h"

#include <QTest>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using AttemptStatus = ResumeAnalysisAttemptStatus;
using test::analysisAttempt;
using test::analysisDetail;
using test::finished;
using test::Pending;

class ResumeAnalysisWorkspaceViewTest : public test::ResumeAnalysisViewsFixture {
protected:
    // A row that is not shown counts as collapsed. A true result therefore proves both that the
    // row is there and that it is open.
    [[nodiscard]] bool expanded(const QString& key) const
    {
        const QQuickItem* row = shown(key);
        return row && row->property("expanded").toBool();
    }
};

// The open row has to survive two different events: new data for the same report, and the report
// leaving the screen altogether. The same row then checks the keyboard.
TEST_F(ResumeAnalysisWorkspaceViewTest, AnOpenedRowStaysOpenThroughAPollAndAChangeOfStateAndBack)
{
    listed = {analysisAttempt(3, AttemptStatus::succeeded, 100)};
    serveReport(3);
    loadModel();
    // Tall enough that every row is in sight for a click.
    showWorkspace({800, 4000});
    // Fatal on purpose, since the rest of the test reads texts and rows that exist only inside the
    // report.
    ASSERT_NE(shown(u"resumeAnalysisReport"_qs), nullptr);
    EXPECT_EQ(textOf(u"resumeAnalysisHeroTitle"_qs), u"能独立推进 0 到 1 的产品经理"_qs);
    EXPECT_EQ(textOf(u"resumeAnalysisSectionTitle"_qs), u"Follow-up rehearsal"_qs);

    click(u"resume-analysis-probe-1-toggle"_qs);
    EXPECT_TRUE(expanded(u"resume-analysis-probe-1"_qs));
    // Shows that the open state belongs to a single row and not to the list as a whole.
    EXPECT_FALSE(expanded(u"resume-analysis-probe-0"_qs));
    EXPECT_EQ(shown(u"resume-analysis-probe-1"_qs)->findChild<QQuickItem*>(u"resumeAnalysisRowPreview"_qs)->isVisible(),
              false)
        << "an opened row hides its preview";

    // The refresh has to be finished and the window settled before the row is read. Otherwise the
    // check could pass on the items from before the poll.
    Pending refreshed(finished(model->refreshAttempts()));
    ASSERT_TRUE(refreshed.done());
    window->settle();
    EXPECT_TRUE(expanded(u"resume-analysis-probe-1"_qs)) << "through a poll";

    // Moves to setup without dropping the loaded attempts, and the next lines confirm that the
    // report is gone from view. Selecting attempt 3 then brings it back.
    model->startNew();
    window->settle();
    ASSERT_NE(shown(u"resumeAnalysisSetup"_qs), nullptr);
    EXPECT_EQ(shown(u"resumeAnalysisReport"_qs), nullptr);
    Pending selected(finished(model->selectAttempt(3)));
    ASSERT_TRUE(selected.done());
    window->settle();
    EXPECT_TRUE(expanded(u"resume-analysis-probe-1"_qs)) << "through a change of state and back";

    // The keyboard toggles it too.
    shown(u"resume-analysis-probe-1-toggle"_qs)->forceActiveFocus(Qt::TabFocusReason);
    // The key goes to the window and reaches whatever has focus, so the toggle is focused first.
    QTest::keyClick(&window->window(), Qt::Key_Space);
    window->settle();
    EXPECT_FALSE(expanded(u"resume-analysis-probe-1"_qs));
    // Relies on the toggle keeping its focus after the row closed. Space closes and Return opens,
    // so each key is seen to change the state.
    QTest::keyClick(&window->window(), Qt::Key_Return);
    window->settle();
    EXPECT_TRUE(expanded(u"resume-analysis-probe-1"_qs));
}

// Follows one running attempt from progress into a polling failure, back to progress through the
// failure's button, and finally to the older report.
TEST_F(ResumeAnalysisWorkspaceViewTest, ThePollingFailuresButtonFollowsTheAttemptAgainFromZero)
{
    // Attempt 7 is the newer one, 100 against 50, and is what the tab opens with. Attempt 3
    // supplies the earlier report that the failure and progress views can offer.
    listed = {analysisAttempt(7, AttemptStatus::running, 100), analysisAttempt(3, AttemptStatus::succeeded, 50)};
    serveDetail(7, AttemptStatus::running);
    serveReport(3);
    loadModel();
    showWorkspace();
    ASSERT_NE(shown(u"resumeAnalysisProgress"_qs), nullptr);
    EXPECT_EQ(textOf(u"resumeAnalysisProgressStateLabel"_qs), u"Analyzing"_qs);
    EXPECT_EQ(textOf(u"resumeAnalysisExpectedDuration"_qs), u"About 30 sec"_qs);
    // Moves the fake clock instead of waiting, which makes the elapsed text exactly 00:05.
    clock.advance(5s);
    window->settle();
    EXPECT_EQ(textOf(u"resumeAnalysisElapsed"_qs), u"Elapsed 00:05"_qs) << "the time moves with each poll";

    // Replaces the running answer served above. A plain insert would leave the existing entry for
    // 7 in place and polling would go on succeeding.
    details.insert_or_assign(
        7, Result<ResumeAnalysisAttemptDetail>(Error{test::ScriptedResumeAnalysisRepository::offline()}));
    clock.advance(10s);
    window->settle();
    ASSERT_NE(shown(u"resumeAnalysisFailure"_qs), nullptr);
    EXPECT_EQ(textOf(u"resumeAnalysisFailureTitle"_qs), u"The latest progress is unavailable. Try again."_qs);
    EXPECT_EQ(textOf(u"resumeAnalysisFailureDescription"_qs), u"Analysis could not be started. Try again later."_qs);
    // The label is the failure view's own, used because the polling failure brings none. The
    // button polls the same attempt again and does not create a new one.
    EXPECT_EQ(shown(u"resumeAnalysisFailurePrimary"_qs)->property("text").toString(), u"Analyze again"_qs);
    EXPECT_NE(shown(u"resumeAnalysisFailurePrevious"_qs), nullptr);

    // Has to come before the click, because the button fetches the detail again and would
    // otherwise meet the offline answer.
    serveDetail(7, AttemptStatus::running);
    click(u"resumeAnalysisFailurePrimary"_qs);
    ASSERT_NE(shown(u"resumeAnalysisProgress"_qs), nullptr);
    // The clock has moved 15 seconds by now, 5 and then 10, yet the count is back at zero: it runs
    // from the moment following began again.
    EXPECT_EQ(textOf(u"resumeAnalysisElapsed"_qs), u"Elapsed 00:00"_qs);

    // Attempt 7 is still running when report 3 opens, which is why the report carries the live
    // notice and its button leads back to the progress.
    click(u"resumeAnalysisProgressPrevious"_qs);
    ASSERT_NE(shown(u"resumeAnalysisReport"_qs), nullptr);
    ASSERT_NE(shown(u"resumeAnalysisLiveNotice"_qs), nullptr);
    EXPECT_EQ(shown(u"resumeAnalysisUpdate"_qs)->property("text").toString(), u"View progress"_qs);
}

// No attempts are listed, so loading ends in setup with the standard tier chosen. The tier is then
// changed once by mouse and once by keyboard before the start.
TEST_F(ResumeAnalysisWorkspaceViewTest, SetupChoosesATierAndStartsWithIt)
{
    loadModel();
    showWorkspace({1280, 900});
    ASSERT_NE(shown(u"resumeAnalysisSetup"_qs), nullptr);
    EXPECT_EQ(textOf(u"resumeAnalysisSelectedSummary"_qs), u"Standard analysis · About 30 sec"_qs);
    // The row names count from zero: row 1 is deep and row 2 is precision.
    click(u"resumeAnalysisTier-2"_qs);
    EXPECT_EQ(model->selectedDisplayTier(), ResumeAnalysisDisplayTier::precision);
    EXPECT_EQ(textOf(u"resumeAnalysisSelectedSummary"_qs), u"Precision analysis · About 10 min"_qs);
    EXPECT_TRUE(shown(u"resumeAnalysisTier-2"_qs)->property("chosen").toBool());

    // Space on a focused row chooses it as well.
    shown(u"resumeAnalysisTier-1"_qs)->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&window->window(), Qt::Key_Space);
    window->settle();
    EXPECT_EQ(model->selectedDisplayTier(), ResumeAnalysisDisplayTier::deep);

    click(u"resumeAnalysisStart"_qs);
    // Fatal, because last() on the next line needs a recorded call.
    ASSERT_EQ(repository.creates.count(), 1);
    // "good" belongs to the deep tier, so the request carries the later keyboard choice and not
    // the precision tier clicked before it.
    EXPECT_EQ(repository.creates.last().tier, u"good"_qs);
    EXPECT_TRUE(shown(u"resumeAnalysisStart"_qs)->property("loading").toBool());
}

TEST_F(ResumeAnalysisWorkspaceViewTest, AFailedFirstListOffersToLoadItAgain)
{
    // Turns off the fixture's own list answers so that the handler set next decides what each list
    // call gets.
    serveLists = false;
    repository.lists.respond = [](const test::ScriptedResumeAnalysisRepository::ListCall&) {
        return std::optional<Result<ResumeAnalysisAttemptList>>(
            Error{test::ScriptedResumeAnalysisRepository::offline()});
    };
    loadModel();
    showWorkspace({400, 800});
    ASSERT_NE(shown(u"resumeAnalysisFailure"_qs), nullptr);
    EXPECT_EQ(textOf(u"resumeAnalysisFailureTitle"_qs), u"Analysis history could not be loaded"_qs);
    // No list has arrived, so there is no earlier report to go back to.
    EXPECT_EQ(shown(u"resumeAnalysisFailurePrevious"_qs), nullptr);
    // Remembered so that the check after the click can ask for growth, whatever number of calls
    // the first load made.
    const qsizetype lists = repository.lists.count();
    listed = {};
    serveLists = true;
    // Captures this and not the list, so it reads listed at the time of the call.
    repository.lists.respond = [this](const test::ScriptedResumeAnalysisRepository::ListCall& call) {
        return std::optional(
            Result<ResumeAnalysisAttemptList>(Ok{test::ScriptedResumeAnalysisRepository::page(listed, call.page, 5)}));
    };
    click(u"resumeAnalysisFailurePrimary"_qs);
    EXPECT_GT(repository.lists.count(), lists);
    // The retry brings an empty list, which leads to setup and not back to the failure.
    EXPECT_NE(shown(u"resumeAnalysisSetup"_qs), nullptr);
}

// The history pushed over a stand-in for the resume screen, as the resume screens push it.
class ResumeAnalysisHistoryTest : public test::ResumeAnalysisViewsFixture {
protected:
    // The window goes first, since its page is bound to a view model held by the stack. The pops
    // run here, while the Pending members that track the pushes still exist.
    ~ResumeAnalysisHistoryTest() override
    {
        closeWindow();
        while (navigator.canPop())
            navigator.pop({});
    }

    // Pushes a resume page and the history above it, then loads the history's page into a
    // phone-sized window. The returned pointer is not owned: the route on the stack holds the
    // object, so it must not be used after a pop.
    ResumeAnalysisHistoryPage* openHistory()
    {
        // A push is tied to its page for as long as that page is on the stack, so both results are
        // kept as members and not waited for.
        resumeScreen.emplace(navigator.push(PageRoute{.name = u"ResumeDisplayScreen"_qs, .page = {}, .viewModel = {}}));
        history.emplace(navigator.push(appResumeAnalysisViews().historyPage(model.get(), navigator)));
        auto* page = qobject_cast<ResumeAnalysisHistoryPage*>(navigator.stack().back()->viewModel.get());
        // An ASSERT would not compile here, since it returns without a value and this method
        // returns a pointer.
        EXPECT_NE(page, nullptr);
        closeWindow();
        window = std::make_unique<test::QmlWindow>(QSize(390, 844));
        window->load(navigator.stack().back()->page, {{u"viewModel"_qs, QVariant::fromValue(page)}});
        window->settle();
        return page;
    }

    // Collects the texts as they are displayed, with no trimming, so that surrounding spaces
    // remain visible to the comparison.
    [[nodiscard]] QStringList rowTitles() const
    {
        QStringList titles;
        for (QQuickItem* title : window->findAll(u"resumeAnalysisHistoryTitle"_qs))
            titles.append(title->property("text").toString());
        return titles;
    }

    test::FakePageNavigator navigator;
    std::optional<Pending<QVariant>> resumeScreen;
    std::optional<Pending<QVariant>> history;
};

// Covers order, titles and check mark first, then the closing rule: the page stays while the
// chosen detail is fetched and leaves when the fetch ends, whatever its result.
TEST_F(ResumeAnalysisHistoryTest, ListsNewestFirstAndClosesOnceTheChosenFetchEndsEvenWhenItFailed)
{
    listed = {analysisAttempt(3, AttemptStatus::succeeded, 1000), analysisAttempt(5, AttemptStatus::failed, 3000),
              analysisAttempt(4, AttemptStatus::abandoned, 2000)};
    // A title of nothing but spaces is treated as absent, and the row shows "Interviewer view"
    // instead. The next title has content, so its spaces are kept.
    listed[1].title = u"   "_qs;
    listed[2].title = u"  深度分析  "_qs;
    // Replaces 2000 with no time, which moves attempt 4 from the middle to the end. The order
    // becomes 5, 3, 4.
    listed[2].createdAt = 0;
    serveReport(3);
    loadModel();
    // The newest attempt failed, yet loading selected 3, the one with a report.
    ASSERT_EQ(model->selectedAttempt()->attemptId, 3);
    openHistory();
    // Newest first; the attempt the service sent no time for counts as oldest.
    EXPECT_EQ(rowTitles(), (QStringList{u"Interviewer view"_qs, u"Attempt 3"_qs, u"  深度分析  "_qs}));
    const QList<QQuickItem*> detailLines = window->findAll(u"resumeAnalysisHistoryDetail"_qs);
    ASSERT_EQ(detailLines.size(), 3);
    // Takes the part before the first separator, which is the state. The time after it is left out
    // of the comparison.
    EXPECT_EQ(detailLines[0]->property("text").toString().section(u" · "_qs, 0, 0), u"Analysis incomplete"_qs);
    EXPECT_EQ(detailLines[1]->property("text").toString().section(u" · "_qs, 0, 0), u"Report ready"_qs);
    EXPECT_EQ(detailLines[2]->property("text").toString(), u"Analysis incomplete"_qs) << "no time when none was sent";
    // Climbs two parents from the single check mark to its row, so it depends on how the row is
    // nested. With none or several marks it returns their number as text, which then appears in
    // the failure message.
    const auto checked = [&] {
        const QList<QQuickItem*> checks = window->findAll(u"resumeAnalysisHistoryCheck"_qs);
        return checks.size() == 1 ? checks[0]->parentItem()->parentItem()->objectName()
                                  : u"(%1 checks)"_qs.arg(checks.size());
    };
    EXPECT_EQ(checked(), u"resumeAnalysisHistoryRow-3"_qs);

    // Attempt 5's detail waits: the check mark stays where it was meanwhile.
    window->click(shown(u"resumeAnalysisHistoryRow-5"_qs));
    window->settle();
    // Two pages are still on the stack, so the click alone has not closed the history.
    ASSERT_EQ(navigator.stack().size(), 2u);
    EXPECT_EQ(checked(), u"resumeAnalysisHistoryRow-3"_qs);
    // Closes the window before the answer arrives, because the answer pops the page and releases
    // the model this window is bound to.
    closeWindow();

    repository.details.failWaiting(test::ScriptedResumeAnalysisRepository::offline());
    EXPECT_EQ(navigator.stack().size(), 1u) << "closed once the fetch failed";
    EXPECT_EQ(navigator.stack().back()->name, u"ResumeDisplayScreen"_qs);
    // The failure stays in the model after the history has closed, so the page underneath can show
    // it.
    EXPECT_EQ(model->issue()->kind, ResumeAnalysisIssueKind::attemptLoadFailed);
}

// The page can be closed by the user before its fetch ends. The late answer must then not pop a
// second time, as that would remove the resume page.
TEST_F(ResumeAnalysisHistoryTest, ABackPressDuringTheFetchLeavesTheResumeScreenInPlace)
{
    listed = {analysisAttempt(3, AttemptStatus::succeeded, 1000), analysisAttempt(5, AttemptStatus::failed, 3000)};
    serveReport(3);
    loadModel();
    ResumeAnalysisHistoryPage* page = openHistory();
    // No detail is served for 5, so the fetch stays open until the test answers it. From the Esc
    // press on, this pointer is no longer valid.
    page->select(5);
    ASSERT_EQ(navigator.stack().size(), 2u);
    QTest::keyClick(&window->window(), Qt::Key_Escape);
    ASSERT_EQ(navigator.stack().size(), 1u) << "Esc closes the history";
    // The stand-in navigator drops the page's model at once, under its picture.
    window.reset();
    // Answers the most recent detail call, the one made by select(5).
    repository.details.answerAt(repository.details.count() - 1, Ok{analysisDetail(5, AttemptStatus::failed)});
    // A second pop would have brought the stack from one page to none.
    EXPECT_EQ(navigator.stack().size(), 1u);
    // Closing the history does not cancel the choice: the model still takes attempt 5 when its
    // detail arrives.
    EXPECT_EQ(model->selectedAttempt()->attemptId, 5);
}

TEST_F(ResumeAnalysisHistoryTest, AnEmptyListShowsASpinnerWhileItLoadsThenSaysSo)
{
    // Leaves the list call unanswered, so the page can be looked at while the load is still
    // running.
    serveLists = false;
    model = make();
    // Keeps the unfinished load alive in a local, and the history opens before it completes.
    Pending loading(finished(model->load()));
    openHistory();
    EXPECT_NE(shown(u"resumeAnalysisHistoryLoading"_qs), nullptr);
    EXPECT_EQ(shown(u"resumeAnalysisHistoryEmpty"_qs), nullptr);
    // Ends the load with an empty list and one page in total, which turns the spinner into the
    // empty text.
    repository.lists.answerAt(repository.lists.count() - 1,
                              Ok{ResumeAnalysisAttemptList{.attempts = {}, .totalPages = 1}});
    window->settle();
    EXPECT_EQ(shown(u"resumeAnalysisHistoryLoading"_qs), nullptr);
    EXPECT_EQ(textOf(u"resumeAnalysisHistoryEmpty"_qs), u"No analysis history yet"_qs);
}

} // namespace
} // namespace vantoro
