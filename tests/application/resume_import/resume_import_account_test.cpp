/*
 * Brings an import to a chosen step, then ends the app run, the account or the coordinator there
 * and checks what is left of it. The service answers when a test tells it to and time moves when a
 * test advances the clock, so a request can stay open across the event under test. What outlives a
 * coordinator is the pending record in the preferences, and the next sign-in recovers from that
 * record. The single tests at the end pin the upload's time limit, its progress and what disposal
 * stops.
 */
#include "application/resume_import/import_fixture.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using test::jobOf;
using test::kAlice;
using test::kBob;
using test::kUploadFailed;
using Phase = ResumeImportClientPhase;
using Stored = ResumeImportPendingPhase;

// How far the import had come when the run ended. `finished` means that a poll had already brought
// a terminal status.
enum class StepAtExit { uploading, submitting, observing, finished };

struct RestartCase {
    const char* name;
    StepAtExit step;
    // Phase of the record left after the restart and sign-in; empty where no record may exist. An
    // upload has none, because the record is first written when the create is about to go out.
    std::optional<Stored> record;
    // What the next run shows before the service answered, and what it asks.
    bool sessionShown;
    // A lookup asks by request id, which is what recovery has before a job id is known. A poll
    // asks by job id.
    int lookups;
    int polls;
};

class ResumeImportRestartTest : public test::ImportFixture, public ::testing::WithParamInterface<RestartCase> { };

TEST_P(ResumeImportRestartTest, NextRunTakesUpWhatTheRecordKnows)
{
    const RestartCase& row = GetParam();
    QString requestId;
    switch (row.step) {
    case StepAtExit::uploading:
        requestId = begin();
        answerTarget();
        break;
    case StepAtExit::submitting:
        requestId = reachCreate();
        break;
    case StepAtExit::observing:
        requestId = reachJob(jobOf({}, 41, ResumeImportJobStatus::running));
        break;
    case StepAtExit::finished:
        // The poll delay of 2'000 ms matches the two seconds advanced below, so exactly then the
        // scripted answer with the higher version 2 is fetched.
        requestId = reachJob(jobOf({}, 41, ResumeImportJobStatus::running, 1, 2'000));
        server.jobs.script(Ok{jobOf(requestId, 41, ResumeImportJobStatus::failed, 2)});
        clock.advance(2s);
        // Without this check the row could pass on to the restart with a job that is still
        // running.
        ASSERT_TRUE(session(requestId).isTerminal());
        break;
    }
    // The scripted service outlives the coordinator, so its counters still hold the first run's
    // calls. The Finished row has polled once by now.
    const int lookupsBefore = server.lookups.count();
    const int pollsBefore = server.jobs.count();

    // Replaces the coordinator alone; the store and the preferences stay, as the device's data
    // would.
    restart();
    const auto signedIn = signIn();

    const auto record = stored();
    EXPECT_EQ(record ? std::optional(record->phase) : std::nullopt, row.record);
    EXPECT_EQ(server.lookups.count() - lookupsBefore, row.lookups);
    EXPECT_EQ(server.jobs.count() - pollsBefore, row.polls);
    const auto shown = coordinator->sessionForRequest(requestId);
    // Must be an assertion, since `shown` is dereferenced further down.
    ASSERT_EQ(shown.has_value(), row.sessionShown);
    EXPECT_EQ(signedIn.done(), !row.sessionShown) << "recovery waits for the service";
    if (!shown)
        return;
    // A restored session starts as queued whether or not its job id is known. Its progress is 1
    // because a record implies a completed upload.
    EXPECT_EQ(shown->phase(), Phase::queued);
    EXPECT_EQ(shown->uploadProgress(), 1);
    if (row.lookups > 0) {
        EXPECT_EQ(server.lookups.last(), requestId);
    }
    // Reached by the Observing row. The answer moves the session from queued to processing and
    // lets the waiting sign-in complete.
    if (row.polls > 0) {
        EXPECT_EQ(server.jobs.last(), 41);
        server.jobs.answer(Ok{jobOf(requestId, 41, ResumeImportJobStatus::running, 2)});
        EXPECT_EQ(session(requestId).phase(), Phase::processing);
        EXPECT_TRUE(signedIn.done());
    }
}

// Submitting left a record without a job id, hence one lookup and no poll. Observing left job 41,
// hence no lookup and one poll. The other two rows leave nothing to recover, so their sign-in
// completes at once.
INSTANTIATE_TEST_SUITE_P(
    Steps, ResumeImportRestartTest,
    ::testing::Values(RestartCase{"Uploading", StepAtExit::uploading, {}, false, 0, 0},
                      RestartCase{"Submitting", StepAtExit::submitting, Stored::awaitingCreate, true, 1, 0},
                      RestartCase{"Observing", StepAtExit::observing, Stored::accepted, true, 0, 1},
                      RestartCase{"Finished", StepAtExit::finished, {}, false, 0, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

enum class AccountEvent { signOut, switchAccount, dispose };
enum class Step { upload, create };

struct AccountCase {
    const char* name;
    AccountEvent event;
    Step step;
    // Alice's record once the late answer came.
    std::optional<Stored> record;
};

class ResumeImportAccountTest : public test::ImportFixture, public ::testing::WithParamInterface<AccountCase> { };

// The request open at the event is answered afterwards, and that answer must not start a create,
// follow a job, touch Bob's record or notify anyone.
TEST_P(ResumeImportAccountTest, LateAnswersOfAnEndedAccountChangeNothing)
{
    const AccountCase& row = GetParam();
    QString requestId;
    if (row.step == Step::upload) {
        requestId = begin();
        answerTarget();
    } else {
        requestId = reachCreate();
    }

    // Signing out and switching have to complete while the request is still open, so neither may
    // wait for its answer.
    switch (row.event) {
    case AccountEvent::signOut:
        EXPECT_TRUE(signOut().done());
        break;
    case AccountEvent::switchAccount:
        EXPECT_TRUE(switchTo(kBob).done());
        break;
    case AccountEvent::dispose:
        coordinator->dispose();
        break;
    }
    if (row.event != AccountEvent::dispose) {
        EXPECT_TRUE(coordinator->sessions().isEmpty());
    }
    if (row.step == Step::upload) {
        EXPECT_TRUE(server.uploads.last().cancellation->isCancelled());
    }
    // Taken after the event, because the event itself may notify. From here on the number has to
    // stand still.
    const int notified = notifications;

    if (row.step == Step::upload)
        answerUpload();
    else
        server.creates.answer(Ok{ResumeImportJobCreate{jobOf(requestId, 41, ResumeImportJobStatus::queued)}});
    // Gives timers that survived the event a minute to fire before the counts are read.
    clock.advance(1min);

    // A create that follows the late upload answer would make this 1 in the upload rows. In the
    // create rows the one call was sent before the event.
    EXPECT_EQ(server.creates.count(), row.step == Step::upload ? 0 : 1);
    const auto record = stored();
    EXPECT_EQ(record ? std::optional(record->phase) : std::nullopt, row.record);
    EXPECT_FALSE(stored(kBob));
    EXPECT_EQ(server.jobs.count(), 0);
    EXPECT_TRUE(server.streams.empty());
    EXPECT_EQ(notifications, notified);
    if (row.event == AccountEvent::dispose || !row.record)
        return;
    // The record kept for Alice is taken up when she comes back.
    EXPECT_TRUE(coordinator->sessions().isEmpty());
    // Only SwitchMidCreate gets here. The kept record has no job id, so recovery looks the import
    // up by its request id.
    const auto back = switchTo(kAlice);
    EXPECT_EQ(session(requestId).phase(), Phase::queued);
    ASSERT_EQ(server.lookups.count(), 1);
    EXPECT_EQ(server.lookups.last(), requestId);
}

// With a create open, signing out removes Alice's record, while switching or disposing keeps it as
// awaitingCreate. During an upload there is no record to keep.
INSTANTIATE_TEST_SUITE_P(
    Events, ResumeImportAccountTest,
    ::testing::Values(AccountCase{"SignOutMidUpload", AccountEvent::signOut, Step::upload, {}},
                      AccountCase{"SignOutMidCreate", AccountEvent::signOut, Step::create, {}},
                      AccountCase{"SwitchMidUpload", AccountEvent::switchAccount, Step::upload, {}},
                      AccountCase{"SwitchMidCreate", AccountEvent::switchAccount, Step::create, Stored::awaitingCreate},
                      AccountCase{"DisposeMidUpload", AccountEvent::dispose, Step::upload, {}},
                      AccountCase{"DisposeMidCreate", AccountEvent::dispose, Step::create, Stored::awaitingCreate}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

using ResumeImportUploadTest = test::ImportFixture;

TEST_F(ResumeImportUploadTest, UploadIsAbortedAtItsLimit)
{
    const QString requestId = begin();
    answerTarget();
    const auto cancellation = server.uploads.last().cancellation;

    // One millisecond short of the limit the upload must still be running; the next millisecond
    // ends it.
    clock.advance(ResumeImportCoordinator::kUploadLimit - 1ms);
    EXPECT_FALSE(cancellation->isCancelled());
    EXPECT_EQ(session(requestId).phase(), Phase::uploading);

    clock.advance(1ms);
    EXPECT_TRUE(cancellation->isCancelled());
    EXPECT_EQ(session(requestId).phase(), Phase::failed);
    EXPECT_EQ(session(requestId).messageText(), kUploadFailed);
    EXPECT_TRUE(log.contains(u"Resume upload failed; failure=timeout"_qs)) << log.lines().join(u'\n').toStdString();

    // The answer comes after the abort and must neither revive the failed session nor lead to a
    // create.
    answerUpload();
    EXPECT_EQ(server.creates.count(), 0);
    EXPECT_FALSE(stored());
    EXPECT_EQ(session(requestId).phase(), Phase::failed);
}

TEST_F(ResumeImportUploadTest, UploadProgressOnlyRises)
{
    const QString requestId = begin();
    answerTarget();
    const auto report = server.uploads.last().onProgress;
    const auto progress = [&] { return session(requestId).uploadProgress(); };

    report(0.5);
    EXPECT_EQ(progress(), 0.5);
    const int notified = notifications;
    // Neither a lower nor an equal value changes the progress, and neither causes a notification.
    report(0.3);
    report(0.5);
    EXPECT_EQ(progress(), 0.5);
    EXPECT_EQ(notifications, notified);
    // Values above 1 are capped, so 1.5 shows as 1.
    report(1.5);
    EXPECT_EQ(progress(), 1);
}

TEST_F(ResumeImportUploadTest, DisposalStopsFollowingTheJob)
{
    const QString requestId = reachJob(jobOf({}, 41, ResumeImportJobStatus::running, 1, 2'000));
    ASSERT_EQ(server.streams.size(), 1U);
    const int notified = notifications;

    coordinator->dispose();
    // A minute is thirty times the job's poll delay of 2'000 ms, so a poll or a reopened stream
    // would show up in the counts.
    clock.advance(1min);

    EXPECT_TRUE(*server.streams.front().cancelled);
    EXPECT_EQ(server.jobs.count(), 0);
    EXPECT_EQ(server.streams.size(), 1U);
    EXPECT_EQ(notifications, notified);
    // A disposed coordinator refuses new imports by returning an empty request id.
    EXPECT_EQ(coordinator->beginImport(writeFile(u"next.pdf"_qs)), QString());
}

} // namespace
} // namespace vantoro
