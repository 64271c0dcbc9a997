/*
 * Checks the function that reduces one resume's attempts to a status and the newest active,
 * succeeded and failed attempt. A table gives the attempts with the expected status and ids, and a
 * single loop runs each row in both orders. No coordinator, clock or repository is involved, so a
 * failure here points at the derivation itself.
 */
#include "application/resume_analysis/resume_analysis_summary.h"
#include "ui/resume_analysis/analysis_attempts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vantoro {
namespace {

using AttemptStatus = ResumeAnalysisAttemptStatus;
using test::analysisAttempt;
using Status = ResumeAnalysisResumeStatus;

// Maps a missing attempt to 0, matching the table's mark for none; the ids in the table therefore
// start at 1.
qint64 idOf(const std::optional<ResumeAnalysisAttemptSummary>& attempt)
{
    return attempt ? attempt->attemptId : 0;
}

TEST(ResumeAnalysisSummaryTest, DerivesTheStatusFromTheNewestAttemptOfEachKindInAnyOrder)
{
    struct Case {
        const char* name;
        QList<ResumeAnalysisAttemptSummary> attempts;
        Status status;
        qint64 active; // the attempt ids expected in each field, 0 for none
        qint64 succeeded;
        qint64 failed;
    };
    // The newest attempt is the one with the larger creation time, and the larger id decides only
    // a tie: of two abandoned attempts, id 1 at 1,000 beats id 2 at 900. Abandoned and failed
    // attempts compete for the same field, so in the last row id 4, abandoned at 2,500, beats id
    // 3, failed at 2,000. The report at 3,000 is newer than both, which leaves the status `ready`.
    // An active attempt outranks an older failure, but the failure stays filled in.
    const Case cases[] = {
        {"no attempts", {}, Status::none, 0, 0, 0},
        {"one running attempt", {analysisAttempt(1, AttemptStatus::running, 1'000)}, Status::running, 1, 0, 0},
        {"queued after a failure",
         {analysisAttempt(1, AttemptStatus::failed, 1'000), analysisAttempt(2, AttemptStatus::queued, 2'000)},
         Status::running,
         2,
         0,
         1},
        {"running beside an older report",
         {analysisAttempt(1, AttemptStatus::succeeded, 1'000), analysisAttempt(2, AttemptStatus::running, 2'000)},
         Status::updating,
         2,
         1,
         0},
        {"failed after the report",
         {analysisAttempt(1, AttemptStatus::succeeded, 1'000), analysisAttempt(2, AttemptStatus::failed, 2'000)},
         Status::readyUpdateFailed,
         0,
         1,
         2},
        {"failed before the report",
         {analysisAttempt(1, AttemptStatus::succeeded, 1'000), analysisAttempt(2, AttemptStatus::failed, 500)},
         Status::ready,
         0,
         1,
         2},
        {"same moment, failure has the larger id",
         {analysisAttempt(1, AttemptStatus::succeeded, 1'000), analysisAttempt(2, AttemptStatus::failed, 1'000)},
         Status::readyUpdateFailed,
         0,
         1,
         2},
        {"same moment, report has the larger id",
         {analysisAttempt(2, AttemptStatus::succeeded, 1'000), analysisAttempt(1, AttemptStatus::failed, 1'000)},
         Status::ready,
         0,
         2,
         1},
        {"only abandoned attempts",
         {analysisAttempt(1, AttemptStatus::abandoned, 1'000), analysisAttempt(2, AttemptStatus::abandoned, 900)},
         Status::failed,
         0,
         0,
         1},
        {"newest of each kind",
         {analysisAttempt(1, AttemptStatus::succeeded, 1'000), analysisAttempt(2, AttemptStatus::succeeded, 3'000),
          analysisAttempt(3, AttemptStatus::failed, 2'000), analysisAttempt(4, AttemptStatus::abandoned, 2'500),
          analysisAttempt(5, AttemptStatus::succeeded, 2'000)},
         Status::ready,
         0,
         2,
         4},
    };
    for (const Case& c : cases) {
        // Forwards and backwards: the service's order must not matter.
        QList<ResumeAnalysisAttemptSummary> reversed = c.attempts;
        std::ranges::reverse(reversed);
        for (const QList<ResumeAnalysisAttemptSummary>& attempts : {c.attempts, reversed}) {
            // The trace names the row but not the direction, so a row that depends on the order
            // fails once under its name, and a wrong expectation twice.
            SCOPED_TRACE(c.name);
            const ResumeAnalysisResumeSummary summary = summarizeResumeAnalysis(attempts);
            EXPECT_EQ(summary.status, c.status);
            EXPECT_EQ(idOf(summary.activeAttempt), c.active);
            EXPECT_EQ(idOf(summary.latestSucceededAttempt), c.succeeded);
            EXPECT_EQ(idOf(summary.latestFailedAttempt), c.failed);
        }
    }
}

} // namespace
} // namespace vantoro
