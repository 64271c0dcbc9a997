/*
 * Checks what the coordinator takes over from the service's list of recoverable jobs, and how
 * accounts and versions limit it. The fixture has already signed in and recovered once when a test
 * body starts, so call counts begin at one; restart() gives a coordinator that knows no account
 * yet. Sign-in, return to the foreground and recover() lead to the list call, and listed jobs are
 * merged into sessions by version. The last group checks that the advised polling pace is kept
 * within limits.
 */
#include "application/resume_import/import_fixture.h"
#include "support/pending.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using test::finished;
using test::jobOf;
using test::Pending;
using Phase = ResumeImportClientPhase;
using Status = ResumeImportJobStatus;

using ResumeImportRecoveryTest = test::ImportFixture;

TEST_F(ResumeImportRecoveryTest, RecoveryRunsOncePerAccountUnlessTheAppComesBack)
{
    ASSERT_EQ(server.recoverable.count(), 1);
    EXPECT_EQ(server.recoverable.last(), 20);

    // Activating or signing in again under the same account completes without a second list call;
    // coming back to the foreground does ask again.
    EXPECT_TRUE(Pending<bool>(finished(coordinator->activate())).done());
    EXPECT_TRUE(signIn().done());
    EXPECT_EQ(server.recoverable.count(), 1);

    EXPECT_TRUE(Pending<bool>(finished(coordinator->onForeground())).done());
    EXPECT_EQ(server.recoverable.count(), 2);
}

TEST_F(ResumeImportRecoveryTest, OverlappingRecoveriesShareOneRun)
{
    // Without a responder the list call stays open, so the second recover() arrives while the
    // first is still running.
    server.recoverable.respond = {};
    const Pending<bool> first(finished(coordinator->recover()));
    const Pending<bool> second(finished(coordinator->recover()));
    // One call is from the fixture's sign-in and one is shared by both recoveries; separate runs
    // would make three.
    EXPECT_EQ(server.recoverable.count(), 2);
    EXPECT_FALSE(first.done() || second.done());

    server.recoverable.answer(Ok{ResumeImportJobList{{jobOf(u"request-9"_qs, 9, Status::queued)}}});

    EXPECT_TRUE(first.done() && second.done());
    ASSERT_EQ(coordinator->sessions().size(), 1);
    EXPECT_EQ(coordinator->sessions().front().phase(), Phase::queued);
}

TEST_F(ResumeImportRecoveryTest, ImportWithoutAKnownAccountFails)
{
    // The restart drops the account the coordinator had already resolved; without it the import
    // would carry on under that account, as in the next test.
    restart();
    scopes.failure = makeFailure<StorageException>(u"no profile"_qs);

    const QString requestId = begin();

    // The account is settled before anything is sent, so not even an upload target is requested.
    EXPECT_EQ(server.uploadTargets.count(), 0);
    EXPECT_EQ(session(requestId).phase(), Phase::failed);
    EXPECT_EQ(session(requestId).messageText(), u"无法确认当前登录账号"_qs);
    EXPECT_TRUE(log.contains(u"Unable to resolve resume import account; failure=unexpected"_qs))
        << log.lines().join(u'\n').toStdString();
}

TEST_F(ResumeImportRecoveryTest, AccountAlreadyKnownCarriesTheImportWhenItCannotBeResolvedAgain)
{
    scopes.failure = makeFailure<StorageException>(u"no profile"_qs);

    const QString requestId = begin();

    EXPECT_EQ(server.uploadTargets.count(), 1);
    EXPECT_EQ(session(requestId).phase(), Phase::preparing);
}

TEST_F(ResumeImportRecoveryTest, SessionStartedBeforeTheFirstAccountIsKeptAndAnotherAccountDropsIt)
{
    restart();
    const QString requestId = begin();
    ASSERT_EQ(server.uploadTargets.count(), 1);
    EXPECT_EQ(session(requestId).phase(), Phase::preparing);

    // Sessions belong to one account, so the import begun before this switch must not show up
    // under the next one.
    EXPECT_TRUE(switchTo(test::kBob).done());
    EXPECT_TRUE(coordinator->sessions().isEmpty());
}

// The session holds `known` at version 5; `incoming` then arrives through the recoverable list at
// `incomingVersion`.
struct MergeCase {
    const char* name;
    Status known;
    Status incoming;
    qint64 incomingVersion;
    qint64 keptVersion;
    Phase phase;
};

class ResumeImportMergeTest : public test::ImportFixture, public ::testing::WithParamInterface<MergeCase> { };

TEST_P(ResumeImportMergeTest, NewerStatesWinExceptOverAFinishedJob)
{
    const MergeCase& row = GetParam();
    const QString requestId = reachJob(jobOf({}, 41, row.known, 5));
    // Polls repeat whatever the session already holds, so a change of version or phase can come
    // only from the list.
    server.jobs.respond
        = [this, requestId](qint64) -> std::optional<Result<ResumeImportJob>> { return Ok{*session(requestId).job()}; };
    server.recoverable.script(Ok{ResumeImportJobList{{jobOf(requestId, 41, row.incoming, row.incomingVersion)}}});

    EXPECT_TRUE(Pending<bool>(finished(coordinator->onForeground())).done());

    ASSERT_TRUE(session(requestId).job());
    EXPECT_EQ(session(requestId).job()->version, row.keptVersion);
    EXPECT_EQ(session(requestId).phase(), row.phase);
}

// A state needs a higher version to win: 5 against 5 keeps running even though the other says
// succeeded. A higher version may also step back, from running to queued. A failed job ignores
// running at version 6 but accepts succeeded at version 6.
INSTANTIATE_TEST_SUITE_P(
    Versions, ResumeImportMergeTest,
    ::testing::Values(MergeCase{"Older", Status::running, Status::running, 3, 5, Phase::processing},
                      MergeCase{"Same", Status::running, Status::succeeded, 5, 5, Phase::processing},
                      MergeCase{"Newer", Status::running, Status::queued, 6, 6, Phase::queued},
                      MergeCase{"RunningAfterFailed", Status::failed, Status::running, 6, 5, Phase::failed},
                      MergeCase{"SucceededAfterFailed", Status::failed, Status::succeeded, 6, 6, Phase::loadingResult}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct PaceCase {
    const char* name;
    qint64 pollAfterMs;
    std::chrono::milliseconds delay;
};

class ResumeImportPaceTest : public test::ImportFixture, public ::testing::WithParamInterface<PaceCase> { };

TEST_P(ResumeImportPaceTest, PollsAtTheServersPaceWithinBounds)
{
    const PaceCase& row = GetParam();
    static_cast<void>(reachJob(jobOf({}, 41, Status::running, 1, row.pollAfterMs)));

    clock.advance(row.delay - 1ms);
    // Also shows that a newly created job is not polled at once.
    EXPECT_EQ(server.jobs.count(), 0);
    clock.advance(1ms);
    EXPECT_EQ(server.jobs.count(), 1);
}

// The advised pace is held between 500 ms and 30 s: 100 becomes 500 ms, 2'000 stays as it is and
// 60'000 becomes 30 s.
INSTANTIATE_TEST_SUITE_P(Paces, ResumeImportPaceTest,
                         ::testing::Values(PaceCase{"TooEager", 100, 500ms}, PaceCase{"AsAdvised", 2'000, 2s},
                                           PaceCase{"TooLazy", 60'000, 30s}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace vantoro
