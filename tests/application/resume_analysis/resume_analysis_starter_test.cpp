/*
 * Checks that a lost answer neither doubles an analysis start nor makes it forgotten. The starter
 * waits for an unsaved edit, stores a record with the request id and the attempts known so far,
 * and then sends the create. An answer, even a refusal, closes the record; after a lost answer the
 * starter reloads the attempts and adopts a single new one, or keeps the record so that the next
 * start repeats the same request. Tests answer the scripted service by hand and read what the
 * workspace callbacks recorded.
 */
#include "application/resume_analysis/resume_analysis_starter.h"
#include "application/resume_analysis/scripted_resume_save_state.h"
#include "data/repositories/resume_analysis/resume_analysis_pending_create_store.h"
#include "data/services/api/api_error.h"
#include "data/services/preferences_service.h"
#include "support/memory_credential_store.h"
#include "support/memory_preference_store.h"
#include "support/pending.h"
#include "ui/resume_analysis/analysis_attempts.h"
#include "ui/resume_analysis/scripted_resume_analysis_repository.h"
#include "utils/general_exception.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using AttemptStatus = ResumeAnalysisAttemptStatus;
using test::analysisAttempt;
using test::finished;
using test::kResume;
using test::Pending;

// Must be the key under which the store keeps the record of kResume, or refusing writes to it
// would have no effect.
const QString kRecordKey = u"RESUME_ANALYSIS_PENDING_CREATE_201"_qs;

ResumeAnalysisStartRequest deepRequest()
{
    return {.resumeId = kResume, .displayTier = ResumeAnalysisDisplayTier::deep, .backendTierId = u"good"_qs};
}

// A refusal is still an answer: its business code tells the starter that the start is settled,
// which an offline failure does not.
Result<ResumeAnalysisCreateResult> refused(qint64 businessCode)
{
    return Error{makeFailure<ApiError>(200, businessCode, u"{}"_qs)};
}

// One resume's start over a scripted service and save state, the real pending-create store on
// memory preferences, and a workspace that records what the starter tells it.
struct StarterRig {
    // Ends calls that are still waiting, so that no start stays suspended while the members it
    // uses are destroyed.
    ~StarterRig() { repository.failWaiting(); }

    ResumeAnalysisStarterCallbacks workspace()
    {
        return {
            .attempts = [this] { return held; },
            .reloadAttempts = [this]() -> QCoro::Task<bool> {
                ++reloads;
                // The prepared list takes effect only here, so a new attempt stays unseen until
                // the starter asks for a reload.
                held = listedOnReload;
                co_return true;
            },
            .began = [this] { ++began; },
            .failed = [this](ResumeAnalysisIssue issue) { issues.append(issue); },
            .created = [this](ResumeAnalysisCreateResult result) -> QCoro::Task<void> {
                created.append(result.attemptId);
                co_return;
            },
            .adopted = [this](ResumeAnalysisAttemptSummary attempt) -> QCoro::Task<void> {
                adopted.append(attempt.attemptId);
                co_return;
            },
            .track = [this](QString action, AnalyticsProperties) { tracked.append(action); },
        };
    }

    [[nodiscard]] std::optional<ResumeAnalysisPendingCreateRecord> storedRecord()
    {
        Pending reading(store.read(kResume));
        // The stores are in memory, so the read ends without waiting.
        EXPECT_TRUE(reading.done());
        const auto read = reading.value();
        // A failed read counts as no record.
        return read.ok() ? read.value() : std::nullopt;
    }

    test::MemoryPreferenceStore preferences;
    test::MemoryCredentialStore credentials;
    PreferencesService preferenceService{preferences, credentials};
    PreferencesResumeAnalysisPendingCreateStore store{preferenceService};
    test::ScriptedResumeAnalysisRepository repository;
    test::ScriptedResumeSaveState saves;
    int requestIds = 0;
    // Follows the store, repository and save state it refers to. The callbacks capture just the
    // rig's address and are used once a start is made, by which time the lists and counters
    // declared below have been built.
    ResumeAnalysisStarter starter{{.pendingCreates = store,
                                   .repository = repository,
                                   .saves = saves,
                                   .newRequestId = [this] { return u"req-%1"_qs.arg(++requestIds); }},
                                  QString::number(kResume),
                                  workspace()};

    QList<ResumeAnalysisAttemptSummary> held{analysisAttempt(3, AttemptStatus::succeeded, 100)};
    // The same as the held list until a case appends the attempts that a reload should reveal.
    QList<ResumeAnalysisAttemptSummary> listedOnReload = held;
    int reloads = 0;
    int began = 0;
    QList<ResumeAnalysisIssue> issues;
    QList<qint64> created;
    QList<qint64> adopted;
    QStringList tracked;
};

TEST(ResumeAnalysisStarterTest, StartsOnceAndSettlesEveryAnswer)
{
    const auto made = [](qint64 id) { return analysisAttempt(id, AttemptStatus::queued, 300); };
    const Result<ResumeAnalysisCreateResult> lost = Error{test::ScriptedResumeAnalysisRepository::offline()};
    struct Case {
        const char* name;
        bool unsavedEdit;
        Result<ResumeAnalysisCreateResult> answer;
        // Attempts that a reload lists beside the old attempt 3.
        QList<ResumeAnalysisAttemptSummary> newOnReload;
        // The created id comes from the answer itself, the adopted id from the reloaded list, so
        // no case expects both.
        std::optional<qint64> createdId;
        std::optional<qint64> adoptedId;
        std::optional<qint64> businessCode;
        bool failed;
        // True only where the outcome stays unknown. A refusal fails the start too, but leaves
        // nothing to repeat.
        bool recordKept;
    };
    // The refused rows also offer a new attempt 9, to show that a refusal does not make the
    // starter look for one to adopt.
    const Case cases[] = {
        {"answered", false, Ok{ResumeAnalysisCreateResult{.attemptId = 9}}, {}, 9, {}, {}, false, false},
        {"after the pending save", true, Ok{ResumeAnalysisCreateResult{.attemptId = 9}}, {}, 9, {}, {}, false, false},
        {"answer lost, one new attempt", false, lost, {made(9)}, {}, 9, {}, false, false},
        {"answer lost, nothing new", false, lost, {}, {}, {}, {}, true, true},
        {"answer lost, two new attempts", false, lost, {made(9), made(10)}, {}, {}, {}, true, true},
        {"an attempt of another resume is not ours",
         false,
         lost,
         {analysisAttempt(9, AttemptStatus::queued, 300, kResume + 1)},
         {},
         {},
         {},
         true,
         true},
        {"refused for quota", false, refused(402001), {made(9)}, {}, {}, 402001, true, false},
        {"refused for plan", false, refused(402002), {made(9)}, {}, {}, 402002, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StarterRig fresh;
        fresh.listedOnReload.append(c.newOnReload);
        fresh.saves.queued = c.unsavedEdit;

        Pending first(finished(fresh.starter.start(deepRequest())));
        // Both calls are made before anything is answered, so the second must join the first: one
        // create, one request id and one began for the two.
        Pending second(finished(fresh.starter.start(deepRequest())));
        EXPECT_TRUE(fresh.starter.isStarting());
        EXPECT_FALSE(second.done()) << "a second click waits for the start under way";
        if (c.unsavedEdit) {
            EXPECT_EQ(fresh.repository.creates.count(), 0) << "nothing goes before the save";
            fresh.saves.finishSave(Ok{});
        }
        ASSERT_EQ(fresh.repository.creates.count(), 1);
        EXPECT_EQ(fresh.repository.creates.argument(0).requestId, u"req-1"_qs);
        const auto record = fresh.storedRecord();
        ASSERT_TRUE(record) << "written down before it is sent";
        EXPECT_EQ(record->requestId, u"req-1"_qs);
        // The baseline is what separates new from old after a lost answer. Against {3}, a reloaded
        // list of 3 and 9 has one new attempt, which is adopted; a list of 3, 9 and 10 has two,
        // and nothing tells which is ours.
        EXPECT_EQ(record->baselineAttemptIds, (std::set<qint64>{3}));

        fresh.repository.creates.answerAt(0, c.answer);
        // One answer has to finish both callers, including the one that merely waited.
        ASSERT_TRUE(first.done() && second.done());
        EXPECT_FALSE(fresh.starter.isStarting());
        EXPECT_EQ(fresh.repository.creates.count(), 1);
        EXPECT_EQ(fresh.began, 1);
        EXPECT_EQ(fresh.created, c.createdId ? QList<qint64>{*c.createdId} : QList<qint64>{});
        EXPECT_EQ(fresh.adopted, c.adoptedId ? QList<qint64>{*c.adoptedId} : QList<qint64>{});
        ASSERT_EQ(fresh.issues.size(), c.failed ? 1 : 0);
        if (c.failed) {
            EXPECT_EQ(fresh.issues.first().kind, ResumeAnalysisIssueKind::createFailed);
            EXPECT_EQ(fresh.issues.first().businessCode, c.businessCode);
            EXPECT_EQ(fresh.tracked.last(), u"submit_failed"_qs);
        }
        // Only a lost answer needs a reload; success or a business code already says what became
        // of the start.
        EXPECT_EQ(fresh.reloads, c.answer.ok() || c.businessCode ? 0 : 1);
        EXPECT_EQ(fresh.starter.pending().has_value(), c.recordKept);
        // The starter's own view and the stored record must agree, since a record left behind in
        // just one of them would change what the next start does.
        EXPECT_EQ(fresh.storedRecord().has_value(), c.recordKept);
    }
}

TEST(ResumeAnalysisStarterTest, AnOpenStartGoesAgainAsWritten)
{
    StarterRig rig;
    Pending first(finished(rig.starter.start(deepRequest())));
    // The answer is lost and the reload shows nothing beyond attempt 3, so the start stays open
    // with its record.
    rig.repository.creates.answerAt(0, Error{test::ScriptedResumeAnalysisRepository::offline()});
    ASSERT_TRUE(first.done());
    ASSERT_TRUE(rig.starter.pending());

    const ResumeAnalysisStartRequest otherTier{
        .resumeId = kResume, .displayTier = ResumeAnalysisDisplayTier::precision, .backendTierId = u"best"_qs};
    Pending retry(finished(rig.starter.start(otherTier)));
    ASSERT_EQ(rig.repository.creates.count(), 2);
    // The open record wins over the new choice: precision was asked for, yet the repeat carries
    // req-1 and the tier of the first request.
    EXPECT_EQ(rig.repository.creates.argument(1).requestId, u"req-1"_qs);
    EXPECT_EQ(rig.repository.creates.argument(1).tier, rig.repository.creates.argument(0).tier);
    rig.repository.creates.answerAt(1, Ok{ResumeAnalysisCreateResult{.attemptId = 9}});
    ASSERT_TRUE(retry.done());
    EXPECT_EQ(rig.created, QList<qint64>{9});
    EXPECT_FALSE(rig.storedRecord());
}

TEST(ResumeAnalysisStarterTest, AStartThatCannotBeMadeSafeSendsNothing)
{
    const Failure diskFull = makeFailure<GeneralException>(u"disk full"_qs);
    struct Case {
        const char* name;
        bool saveFails;
        bool recordRefused;
        ResumeAnalysisIssueKind issue;
    };
    const Case cases[] = {
        {"the save failed", true, false, ResumeAnalysisIssueKind::saveFailed},
        {"the record cannot be written", false, true, ResumeAnalysisIssueKind::createFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StarterRig fresh;
        // Only the failed-save case has a save to wait for; the other goes straight on to writing
        // its record, which is refused.
        fresh.saves.queued = c.saveFails;
        if (c.recordRefused)
            fresh.preferences.refuseWrites(kRecordKey);
        Pending starting(finished(fresh.starter.start(deepRequest())));
        if (c.saveFails)
            fresh.saves.finishSave(Error{diskFull});
        ASSERT_TRUE(starting.done());
        EXPECT_EQ(fresh.repository.creates.count(), 0);
        ASSERT_EQ(fresh.issues.size(), 1);
        EXPECT_EQ(fresh.issues.first().kind, c.issue);
        // Nothing was sent, so there is no unknown outcome for a record to guard.
        EXPECT_FALSE(fresh.starter.pending());
        EXPECT_EQ(fresh.tracked, QStringList{u"submit_failed"_qs});
    }
}

TEST(ResumeAnalysisStarterTest, NothingIsAskedNothingStarts)
{
    StarterRig rig;
    Pending starting(finished(rig.starter.start(std::nullopt)));
    ASSERT_TRUE(starting.done());
    // A start without a request ends before its first visible step: the workspace is not told, no
    // save is flushed and nothing is sent.
    EXPECT_EQ(rig.began, 0);
    EXPECT_EQ(rig.saves.flushes, 0);
    EXPECT_EQ(rig.repository.creates.count(), 0);
}

TEST(ResumeAnalysisStarterTest, AStoppedStarterLeavesAnAnswerUntold)
{
    StarterRig rig;
    Pending starting(finished(rig.starter.start(deepRequest())));
    // Stopped while the create is under way. The start still runs to its end, so its caller is not
    // left waiting, but the workspace hears nothing of attempt 9.
    rig.starter.stop();
    rig.repository.creates.answerAt(0, Ok{ResumeAnalysisCreateResult{.attemptId = 9}});
    ASSERT_TRUE(starting.done());
    EXPECT_TRUE(rig.created.isEmpty());
    EXPECT_FALSE(rig.starter.isStarting());
}

} // namespace
} // namespace vantoro
