/*
 * Plays a user working in one resume's workspace: starting an interview while a save is running or
 * has failed, retrying saves, visiting the analysis history, and leaving for the background. The
 * tests act as the service too, since saves, page loads and held analysis lists stay open until
 * the test answers them, which lets a check run in the middle of an operation. Opening the
 * workspace already loads the analysis, so the attempts a test needs are scripted before
 * makeWorkspace(). Outcomes are read from the workspace itself and from the fixture's recorders
 * for dialogs, interviews, pushed pages and analytics.
 */
#include "support/pending.h"
#include "ui/scoped_language.h"
#include "workspace_fixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using test::analysisAttempt;
using AttemptStatus = ResumeAnalysisAttemptStatus;

// State of the record's latest save when the user first taps: still unanswered, or already refused
// by the service.
enum class Saving { running, failed };

struct HandOffCase {
    const char* name;
    Saving before;
    // How the user closes each retry dialog; a retried save succeeds.
    std::vector<bool> retries;
    // Whether the interview is expected to start. It is false when the user declines the retry,
    // because the edit is then still unsaved.
    bool handedOff;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HandOffCase. Failures then print the row's name instead of its bytes.
void PrintTo(const HandOffCase& row, std::ostream* out)
{
    *out << row.name;
}

class ResumeWorkspaceTest : public test::WorkspaceFixture { };

class ResumeWorkspaceHandOffTest : public test::WorkspaceFixture, public ::testing::WithParamInterface<HandOffCase> { };

TEST_P(ResumeWorkspaceHandOffTest, TwoQuickTapsHandOverOnceAndOnlyWhatIsSaved)
{
    const HandOffCase& row = GetParam();
    analyses.serve({analysisAttempt(31, AttemptStatus::succeeded, 100)});
    const auto workspace = makeWorkspace();
    ASSERT_EQ(workspace->shownAttemptId(), 31);
    // The running save is deliberately left unanswered here, so both taps arrive while it is out.
    // failSave() answers its save with an error before any tap.
    if (row.before == Saving::running)
        static_cast<void>(resumes->updateResume().execute(recordId(), document(u"一"_qs)));
    else
        failSave(u"一"_qs);

    // The second tap comes while the first is still waiting on the save. It has to join that wait;
    // a second gate would show another dialog or append another interview.
    workspace->startInterview();
    workspace->startInterview();
    EXPECT_TRUE(workspace->handingOff());
    if (row.before == Saving::running) {
        EXPECT_FALSE(dialogs.isOpen()) << "a running save is waited for, not questioned";
        repository.saves.answer(Ok{});
    }
    // A row with {true} closes one dialog with a retry, which sends the save again, and the answer
    // lets the hand-off go on. With {false} no save is sent, so there is nothing to answer. The
    // running-save row has an empty list and skips the loop.
    for (const bool retry : row.retries) {
        ASSERT_TRUE(dialogs.isOpen());
        EXPECT_TRUE(workspace->handingOff());
        dialogs.close(QVariant(retry));
        if (retry)
            repository.saves.answer(Ok{});
    }

    EXPECT_FALSE(dialogs.isOpen());
    EXPECT_EQ(static_cast<size_t>(dialogs.shown().size()), row.retries.size()) << "one gate for both taps";
    EXPECT_FALSE(workspace->handingOff());
    EXPECT_EQ(copilot.interviews, row.handedOff ? QStringList{recordId()} : QStringList{});
    // The click is reported only when the interview really starts, so two taps count once and a
    // cancelled hand-off counts zero.
    EXPECT_EQ(analytics.actions().count(u"go_interview_clicked"_qs), row.handedOff ? 1 : 0);
    if (row.handedOff) {
        EXPECT_EQ(analytics.lastEvent(u"go_interview_clicked"_qs).value(u"attempt_id"_qs).toLongLong(), 31);
    }
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Saves, ResumeWorkspaceHandOffTest,
                         ::testing::Values(HandOffCase{"WaitsForTheRunningSave", Saving::running, {}, true},
                                           HandOffCase{"RetriesTheFailedSave", Saving::failed, {true}, true},
                                           HandOffCase{"CancelledRetryKeepsTheResume", Saving::failed, {false}, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ResumeWorkspaceTest, SavesShowWhereTheEditWasMade)
{
    // Puts the record in the resume list, which the last check reads through threads().front().
    ASSERT_TRUE(repository.pages.answer(Ok{ListThreads{.totalPages = 1, .threads = {record()}}}));
    const auto workspace = makeWorkspace();
    QSignalSpy changes(workspace.get(), &ResumeWorkspace::changed);
    // Moves the clock well past the record's own update day, so the date text can show whether a
    // save changed it.
    clock.advance(std::chrono::hours(24 * 100));
    const QString savedDay = clock.now().toString(u"yyyy-MM-dd"_qs);
    ASSERT_FALSE(workspace->updatedAtText().contains(savedDay)) << "the clock starts on another day";
    ASSERT_FALSE(workspace->saveFailed());

    failSave(u"一"_qs);
    EXPECT_TRUE(workspace->saveFailed());
    EXPECT_FALSE(workspace->updatedAtText().contains(savedDay)) << "a refused save changed nothing";
    // Counting here separates the signals of the failure from those of the retry, so the later
    // comparison proves that the successful save announces itself.
    const qsizetype afterFailure = changes.size();
    EXPECT_GT(afterFailure, 0);

    workspace->retrySave();
    ASSERT_EQ(repository.saves.waiting(), 1);
    // The retry sends the refused edit again, not the document the workspace was opened with.
    EXPECT_EQ(repository.saves.last(), std::pair(recordId(), document(u"一"_qs)));
    repository.saves.answer(Ok{});

    EXPECT_FALSE(workspace->saveFailed());
    EXPECT_TRUE(workspace->updatedAtText().endsWith(savedDay)) << workspace->updatedAtText().toStdString();
    EXPECT_GT(changes.size(), afterFailure);
    EXPECT_EQ(resumes->threads()->threads().front().updatedAt, clock.now()) << "the list shows the save's day too";
}

TEST_F(ResumeWorkspaceTest, AfterACancelledRetryTheInterviewControlWorksAgain)
{
    // The save fails before the workspace exists, so the workspace has to learn of it from the
    // resume view model. No attempts are served either, which is why the click reports no attempt
    // id below.
    failSave(u"一"_qs);
    const auto workspace = makeWorkspace();
    workspace->startInterview();
    dialogs.close(QVariant(false));
    ASSERT_FALSE(workspace->handingOff());

    workspace->startInterview();
    ASSERT_TRUE(dialogs.isOpen());
    dialogs.close(QVariant(true));
    ASSERT_EQ(repository.saves.waiting(), 1);
    EXPECT_EQ(repository.saves.last(), std::pair(recordId(), document(u"一"_qs)));
    repository.saves.answer(Ok{});
    EXPECT_EQ(copilot.interviews, QStringList{recordId()});
    EXPECT_FALSE(analytics.lastEvent(u"go_interview_clicked"_qs).value(u"attempt_id"_qs).isValid())
        << "no attempt is shown";
}

TEST_F(ResumeWorkspaceTest, ReturningFromTheHistoryShowsTheAnalysisTabWhetherOrNotAnAttemptWasChosen)
{
    analyses.serve(
        {analysisAttempt(31, AttemptStatus::succeeded, 100), analysisAttempt(30, AttemptStatus::failed, 50)});
    // Both rounds share the navigator and the analytics recorder. Popping the page and clearing
    // the events at the end lets the second round again expect one page and one history_opened
    // event.
    for (const bool chooses : {false, true}) {
        SCOPED_TRACE(chooses ? "chosen" : "none chosen");
        const auto workspace = makeWorkspace();
        workspace->openHistory();
        workspace->openHistory();
        ASSERT_EQ(navigator.stack().size(), 1U) << "one history page for two taps";
        EXPECT_EQ(navigator.stack().back()->name, u"ResumeAnalysisHistoryScreen"_qs);
        EXPECT_EQ(analytics.actions().count(u"history_opened"_qs), 1);
        EXPECT_EQ(workspace->selectedTab(), ResumeWorkspaceTab::Content);

        if (chooses)
            static_cast<void>(workspace->analysis()->selectAttempt(30));
        // Popping the page ends the visit the workspace is waiting on, and only then does the tab
        // change. Without a choice attempt 31 stays shown; after selectAttempt(30) it is 30,
        // although that attempt failed.
        navigator.pop({});
        EXPECT_EQ(workspace->selectedTab(), ResumeWorkspaceTab::Analysis);
        EXPECT_EQ(workspace->shownAttemptId(), chooses ? 30 : 31);
        analytics.events.clear();
    }
}

struct TabTextCase {
    const char* name;
    QString language;
    QString beforeLoad;
    QString afterLoad;
};

void PrintTo(const TabTextCase& row, std::ostream* out)
{
    *out << row.name;
}

class ResumeWorkspaceTabTextTest : public test::WorkspaceFixture, public ::testing::WithParamInterface<TabTextCase> {
protected:
    // Set while the fixture is being constructed, so the language is in place before the test body
    // builds a workspace and reads its texts.
    test::ScopedLanguage language{GetParam().language};
};

TEST_P(ResumeWorkspaceTabTextTest, AnalysisTabNamesTheStatusOnlyOnceTheAttemptsHaveLoaded)
{
    const TabTextCase& row = GetParam();
    // Holds the list request open, so the tab text can be read before the attempts are known.
    analyses.hold();
    const auto workspace = makeWorkspace();
    ASSERT_EQ(analyses.lists.waiting(), 1) << "the analysis loads as the workspace opens";
    EXPECT_EQ(workspace->analysisTabText(), row.beforeLoad);

    QSignalSpy changes(workspace.get(), &ResumeWorkspace::changed);
    analyses.lists.answer(
        Ok{test::ScriptedResumeAnalysisRepository::page({analysisAttempt(31, AttemptStatus::succeeded, 100)}, 1, 5)});
    EXPECT_EQ(workspace->analysisTabText(), row.afterLoad);
    EXPECT_FALSE(changes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ResumeWorkspaceTabTextTest,
    ::testing::Values(TabTextCase{"English", u"en"_qs, u"Interviewer view"_qs, u"Interviewer view · Report ready"_qs},
                      TabTextCase{"Chinese", u"zh"_qs, u"面试官视角"_qs, u"面试官视角 · 已有报告"_qs}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ResumeWorkspaceTest, AnalysisRestsInTheBackgroundAndLooksAgainInTheForeground)
{
    analyses.serve({analysisAttempt(41, AttemptStatus::running, 100)});
    // Replaces the fixture's default detail, which reports each attempt as succeeded and would
    // contradict the running status in the list.
    analyses.details.respond = [](const qint64& id) {
        return std::optional(Result<ResumeAnalysisAttemptDetail>(Ok{test::analysisDetail(id, AttemptStatus::running)}));
    };
    const auto workspace = makeWorkspace();
    ASSERT_EQ(workspace->shownAttemptId(), 41);
    clock.advance(1s);
    // Later checks compare with this count instead of a fixed number, so they don't depend on how
    // often the attempt is looked up.
    const int followed = analyses.details.count();
    ASSERT_GE(followed, 2) << "the running attempt is being followed";

    lifecycle.setForeground(false);
    clock.advance(20s);
    EXPECT_EQ(analyses.details.count(), followed);

    lifecycle.setForeground(true);
    // Exactly one more lookup is expected: the 20 seconds spent in the background are not made up
    // for.
    EXPECT_EQ(analyses.details.count(), followed + 1) << "coming back looks at once";
}

TEST_F(ResumeWorkspaceTest, GoingAwayWhileTheAnalysisLoadsDisposesIt)
{
    analyses.hold();
    auto workspace = makeWorkspace();
    // QPointer turns null when the object it watches is destroyed, which shows that the workspace
    // takes its analysis view model down with it.
    const QPointer<ResumeAnalysisViewModel> analysis = workspace->analysis();
    lifecycle.setForeground(false);
    workspace.reset();
    EXPECT_TRUE(analysis.isNull());

    // The list answer arrives after its view model is gone. Neither it nor the return to the
    // foreground may start a detail lookup.
    analyses.lists.answer(Ok{test::ScriptedResumeAnalysisRepository::page({}, 1, 5)});
    lifecycle.setForeground(true);
    EXPECT_EQ(analyses.details.count(), 0);
}

} // namespace
} // namespace vantoro
