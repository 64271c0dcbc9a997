/*
 * Checks that starting an analysis creates one attempt, even when replies are lost, saves fail or
 * the app closes midway. A start first waits for the resume to be saved, then writes a record with
 * its request id, tier and the attempts already known, and only then sends the request. When the
 * outcome is unclear, the model compares a fresh attempt list with that baseline: a single new
 * attempt is adopted, and with none the same request can be sent again. The tests move this along
 * by changing the fixture's list and details and answering the create calls by hand.
 */
#include "data/services/api/api_error.h"
#include "platform/preferences/json_file_preference_store.h"
#include "resume_analysis_view_model_fixture.h"
#include "support/pending.h"
#include "utils/general_exception.h"
#include "utils/network_exception.h"

#include <QTemporaryDir>
#include <QUrl>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using AttemptStatus = ResumeAnalysisAttemptStatus;
using test::analysisAttempt;
using test::analysisDetail;
using test::finished;
using test::kResume;
using test::Pending;

// The raw preference key of the record for kResume, used to refuse its writes or alter it behind
// the store's back. Its ending has to match kResume, which is 201.
const QString kRecordKey = u"RESUME_ANALYSIS_PENDING_CREATE_201"_qs;

// A failure that leaves open whether the service made the attempt, unlike an ApiError, which is a
// definite answer from the service.
Failure lostReply()
{
    return makeFailure<NetworkException>(u"connection closed"_qs,
                                         QUrl(u"https://127.0.0.1/api/resume-analysis/analyze"_qs));
}

Result<ResumeAnalysisCreateResult> createdAttempt(qint64 id)
{
    return Ok{ResumeAnalysisCreateResult{.attemptId = id, .status = AttemptStatus::queued}};
}

class ResumeAnalysisCreationTest : public test::ResumeAnalysisViewModelFixture {
protected:
    // Both attempts are already finished, so neither blocks a new start. Their ids form the
    // baseline {3, 5} that a later attempt is measured against.
    ResumeAnalysisCreationTest()
    {
        listed = {analysisAttempt(3, AttemptStatus::succeeded, 100), analysisAttempt(5, AttemptStatus::failed, 200)};
        serveDetail(3, AttemptStatus::succeeded);
        serveDetail(5, AttemptStatus::failed);
    }

    std::unique_ptr<ResumeAnalysisViewModel> loaded()
    {
        auto model = make();
        Pending loading(finished(model->load()));
        // Loading has to finish without any further answer from the test, so the models handed out
        // here are ready to start.
        EXPECT_TRUE(loading.done());
        return model;
    }

    [[nodiscard]] std::optional<ResumeAnalysisPendingCreateRecord> storedRecord()
    {
        Pending reading(store.read(kResume));
        EXPECT_TRUE(reading.done());
        const auto read = reading.value();
        // Reads the store and not the model. A failed read gives nullopt just like a missing
        // record, so reads must be working when a test relies on this.
        return read.ok() ? read.value() : std::nullopt;
    }

    // The service made attempt `id` for the request, whatever became of its reply.
    void serviceMade(qint64 id, AttemptStatus status = AttemptStatus::queued)
    {
        // Put in front with time 300, later than the fixture's 100 and 200, so the list stays
        // newest first. Call it before answering the create request, because the model fetches the
        // list again after the reply.
        listed.prepend(analysisAttempt(id, status, 300));
        serveDetail(id, status);
    }
};

TEST_F(ResumeAnalysisCreationTest, WritesTheStartDownBeforeItSendsItAndSendsItOnce)
{
    const auto model = loaded();
    // The user's tier and the service's tier have different names: deep is sent as "good", while
    // the record keeps "deep" so that the choice can be shown again.
    model->selectDisplayTier(ResumeAnalysisDisplayTier::deep);
    ASSERT_TRUE(model->canCreate());

    // Neither call has been answered when the second one is made. The second must share the first
    // start, and both finish on the single reply below.
    Pending first(finished(model->createAnalysis()));
    Pending second(finished(model->createAnalysis()));
    EXPECT_TRUE(model->isCreating());
    EXPECT_FALSE(model->canCreate());
    ASSERT_EQ(repository.creates.count(), 1);
    const auto& call = repository.creates.argument(0);
    EXPECT_EQ(call.requestId, u"req-1"_qs);
    EXPECT_EQ(call.resumeId, kResume);
    EXPECT_EQ(call.tier, u"good"_qs);

    // Read while the request is still unanswered, which proves that the record is written before
    // the outcome is known. That is what lets a restart find the attempt.
    const std::optional<ResumeAnalysisPendingCreateRecord> record = storedRecord();
    ASSERT_TRUE(record) << "stored while the request is out";
    EXPECT_EQ(record->requestId, u"req-1"_qs);
    EXPECT_EQ(record->displayTier, u"deep"_qs);
    EXPECT_EQ(record->baselineAttemptIds, (std::set<qint64>{3, 5}));
    const AnalyticsProperties clicked = analytics.lastEvent(u"submit_clicked"_qs);
    EXPECT_EQ(clicked.value(u"tier"_qs).toString(), u"deep"_qs);
    EXPECT_EQ(clicked.value(u"backend_tier"_qs).toString(), u"good"_qs);
    EXPECT_EQ(clicked.value(u"retry"_qs).toBool(), false);

    serviceMade(9);
    repository.creates.answerAt(0, createdAttempt(9));
    ASSERT_TRUE(first.done() && second.done());
    EXPECT_EQ(repository.creates.count(), 1);
    EXPECT_FALSE(storedRecord());
    EXPECT_FALSE(model->pendingCreate());
    EXPECT_FALSE(model->isCreating());
    EXPECT_FALSE(model->isShowingSetup());
    EXPECT_EQ(model->selectedAttempt()->attemptId, 9);
    EXPECT_EQ(model->summary().status, ResumeAnalysisResumeStatus::updating);
    EXPECT_EQ(clock.pendingTimers(), 1) << "the new attempt is followed";

    // Attempt 9 is still queued, so this start sends nothing and the count stays at one.
    Pending whileActive(finished(model->createAnalysis()));
    EXPECT_EQ(repository.creates.count(), 1) << "one analysis at a time";
}

TEST_F(ResumeAnalysisCreationTest, AnAttemptMissingFromTheFreshListIsStillShown)
{
    const auto model = loaded();
    Pending creating(finished(model->createAnalysis()));
    // Only the detail is served and the list keeps attempts 3 and 5, unlike with serviceMade().
    // The model has to add attempt 9 itself, which makes three, and takes its creation time from
    // the clock in milliseconds.
    details.insert_or_assign(9, Result<ResumeAnalysisAttemptDetail>(Ok{analysisDetail(9, AttemptStatus::queued)}));
    repository.creates.answerAt(0, createdAttempt(9));
    ASSERT_TRUE(creating.done());
    ASSERT_EQ(model->attempts().size(), 3);
    EXPECT_EQ(model->attempts().first().attemptId, 9);
    EXPECT_EQ(model->attempts().first().createdAt, clock.now().toMSecsSinceEpoch());
}

TEST_F(ResumeAnalysisCreationTest, WaitsForTheResumeToBeSavedFirst)
{
    const auto model = loaded();
    saves.queued = true;
    EXPECT_FALSE(model->canCreate()) << "an edit is waiting";
    saves.queued = false;

    // An edit queued after the button was enabled still goes first.
    saves.queued = true;
    // The start itself sends the queued edit to be saved and holds the create request back until
    // that is done.
    Pending creating(finished(model->createAnalysis()));
    EXPECT_EQ(saves.status, ResumeSaveStatus::saving);
    EXPECT_EQ(repository.creates.count(), 0);

    // A further edit while saving: the gate waits for that save too.
    saves.queued = true;
    // The first save ends with another edit already queued, so a second flush follows and still
    // nothing is sent. The next finishSave() leaves no edit behind, and only then does the create
    // request go out.
    saves.finishSave(Ok{});
    EXPECT_EQ(saves.flushes, 2);
    EXPECT_EQ(repository.creates.count(), 0);
    saves.finishSave(Ok{});
    EXPECT_EQ(saves.flushes, 2);
    EXPECT_EQ(repository.creates.count(), 1);
    serviceMade(9);
    repository.creates.answerAt(0, createdAttempt(9));
    ASSERT_TRUE(creating.done());
}

TEST_F(ResumeAnalysisCreationTest, AStartThatCannotBeMadeSafeSendsNothing)
{
    {
        const auto model = loaded();
        saves.queued = true;
        Pending creating(finished(model->createAnalysis()));
        const Failure failure = makeFailure<GeneralException>(u"disk full"_qs);
        // With the save refused, the analysis would run on an older resume than the user sees, so
        // the start ends here with the save's own failure as its issue.
        saves.finishSave(Error{failure});
        ASSERT_TRUE(creating.done());
        EXPECT_EQ(model->issue()->kind, ResumeAnalysisIssueKind::saveFailed);
        EXPECT_EQ(model->issue()->error, failure);
        EXPECT_EQ(analytics.lastEvent(u"submit_failed"_qs).value(u"reason"_qs).toString(), u"resume_save_failed"_qs);

        // Retrying the save clears the problem.
        Pending retrying(model->retryResumeSave());
        saves.finishSave(Ok{});
        ASSERT_TRUE(retrying.done());
        EXPECT_TRUE(retrying.value().ok());
        EXPECT_FALSE(model->actionIssue());
    }
    {
        // The record can't be written, so the request must not go out: if its reply were lost, a
        // restart would have neither the request id nor the baseline to find the attempt with.
        preferences.refuseWrites(kRecordKey);
        const auto model = loaded();
        Pending creating(finished(model->createAnalysis()));
        ASSERT_TRUE(creating.done());
        EXPECT_EQ(model->issue()->kind, ResumeAnalysisIssueKind::createFailed);
        EXPECT_TRUE(model->issue()->error);
        EXPECT_FALSE(model->pendingCreate());
        EXPECT_EQ(analytics.lastEvent(u"submit_failed"_qs).value(u"reason"_qs).toString(), u"idempotency_persistence_failed"_qs);
    }
    // Covers both blocks above: neither the failed save nor the refused record let a request
    // through, and no submit_clicked event was recorded.
    EXPECT_EQ(repository.creates.count(), 0);
    EXPECT_FALSE(analytics.actions().contains(u"submit_clicked"_qs));
}

TEST_F(ResumeAnalysisCreationTest, ALostReplyAdoptsTheOneNewAttempt)
{
    const auto model = loaded();
    Pending creating(finished(model->createAnalysis()));
    // The attempt exists before the reply is lost. The fresh list then holds 9, 3 and 5 against
    // the baseline {3, 5}, so 9 is the one new attempt and is adopted without showing an issue.
    serviceMade(9, AttemptStatus::running);
    repository.creates.answerAt(0, Error{lostReply()});
    ASSERT_TRUE(creating.done());
    EXPECT_FALSE(model->issue());
    EXPECT_EQ(model->selectedAttempt()->attemptId, 9);
    EXPECT_FALSE(storedRecord());
    EXPECT_FALSE(analytics.actions().contains(u"submit_failed"_qs));
    // The start is reported as recovered, with the status the service gives for the attempt, and
    // no submit_failed event is recorded.
    const AnalyticsProperties recovered = analytics.lastEvent(u"submit_recovered"_qs);
    EXPECT_EQ(recovered.value(u"attempt_id"_qs).toLongLong(), 9);
    EXPECT_EQ(recovered.value(u"status"_qs).toString(), u"running"_qs);
}

TEST_F(ResumeAnalysisCreationTest, ALostReplyWithNothingNewIsRetriedWithTheSameRequest)
{
    const auto model = loaded();
    Pending creating(finished(model->createAnalysis()));
    // No attempt was made this time, so the fresh list equals the baseline. The request may still
    // have reached the service, so the record is kept for another try.
    repository.creates.answerAt(0, Error{lostReply()});
    ASSERT_TRUE(creating.done());
    EXPECT_EQ(model->issue()->kind, ResumeAnalysisIssueKind::createFailed);
    EXPECT_TRUE(model->pendingCreate());
    EXPECT_TRUE(storedRecord());
    EXPECT_EQ(analytics.lastEvent(u"submit_failed"_qs).value(u"reason"_qs).toString(), u"createFailed"_qs);
    // A lost connection carries no business code, and the event leaves the property out instead of
    // sending a zero.
    EXPECT_FALSE(analytics.lastEvent(u"submit_failed"_qs).value(u"business_code"_qs).isValid());

    // The tier is locked to the written-down start.
    const qsizetype sent = analytics.events.size();
    model->selectDisplayTier(ResumeAnalysisDisplayTier::precision);
    // A retry repeats the old request, so its tier can't change: the selection stays at standard
    // and no event is recorded for the attempted switch.
    EXPECT_EQ(model->selectedDisplayTier(), ResumeAnalysisDisplayTier::standard);
    EXPECT_EQ(analytics.events.size(), sent);

    ASSERT_TRUE(model->canCreate());
    Pending retrying(finished(model->createAnalysis()));
    ASSERT_EQ(repository.creates.count(), 2);
    // Using the same request id marks this as the same start and not as a second analysis.
    EXPECT_EQ(repository.creates.argument(1).requestId, u"req-1"_qs);
    EXPECT_EQ(analytics.lastEvent(u"submit_clicked"_qs).value(u"retry"_qs).toBool(), true);
    serviceMade(9);
    repository.creates.answerAt(1, createdAttempt(9));
    ASSERT_TRUE(retrying.done());
}

TEST_F(ResumeAnalysisCreationTest, ARefusalForQuotaOrPlanStartsOverWithANewRequest)
{
    for (const qint64 code : {402001, 402002}) {
        SCOPED_TRACE(code);
        // The repository is shared by both rounds, so the calls are counted from here: the first
        // round uses calls 0 and 1, the second 2 and 3.
        const int first = repository.creates.count();
        const auto model = loaded();
        Pending creating(finished(model->createAnalysis()));
        // A definite refusal means no attempt was made under this request id. The record is
        // dropped, and the next start takes a new id instead of repeating the refused one.
        repository.creates.answerAt(first, Error{makeFailure<ApiError>(200, code, u"{}"_qs)});
        ASSERT_TRUE(creating.done());
        ASSERT_TRUE(model->issue());
        EXPECT_EQ(model->issue()->kind, ResumeAnalysisIssueKind::createFailed);
        EXPECT_EQ(model->issue()->businessCode, code);
        EXPECT_FALSE(storedRecord());
        EXPECT_EQ(analytics.lastEvent(u"submit_failed"_qs).value(u"business_code"_qs).toLongLong(), code);

        Pending again(finished(model->createAnalysis()));
        ASSERT_EQ(repository.creates.count(), first + 2);
        EXPECT_NE(repository.creates.argument(first + 1).requestId, repository.creates.argument(first).requestId);
        // Refusing the second request as well clears its record, so the next round's loaded()
        // doesn't take up an old start.
        repository.creates.answerAt(first + 1, Error{makeFailure<ApiError>(200, code, u"{}"_qs)});
        ASSERT_TRUE(again.done());
    }
}

TEST_F(ResumeAnalysisCreationTest, LoadTakesUpAStartWrittenDownBefore)
{
    const auto writeRecord = [this](qint64 resumeId, const QString& tier) {
        // The request id and backend tier differ from what a new start in these tests would use,
        // so a later check can tell that they came from the record.
        Pending writing(store.write({.resumeId = resumeId,
                                     .requestId = u"req-old"_qs,
                                     .displayTier = tier,
                                     .backendTierId = u"best"_qs,
                                     .baselineAttemptIds = {3, 5}}));
        ASSERT_TRUE(writing.done());
    };
    // Nothing new yet: the setup shows the old start's tier and offers to send it again.
    writeRecord(kResume, u"precision"_qs);
    {
        const auto model = loaded();
        EXPECT_TRUE(model->isShowingSetup());
        EXPECT_FALSE(model->selectedAttempt());
        EXPECT_EQ(model->selectedDisplayTier(), ResumeAnalysisDisplayTier::precision);
        EXPECT_EQ(model->issue()->kind, ResumeAnalysisIssueKind::createFailed);
        // The issue has no error attached, because nothing failed in this session; it only offers
        // to send the old start again.
        EXPECT_FALSE(model->issue()->error);
        ASSERT_TRUE(model->canCreate());
        Pending retrying(finished(model->createAnalysis()));
        ASSERT_EQ(repository.creates.count(), 1);
        EXPECT_EQ(repository.creates.argument(0).requestId, u"req-old"_qs);
        // The tier sent is the one stored in the record.
        EXPECT_EQ(repository.creates.argument(0).tier, u"best"_qs);
        serviceMade(9);
        repository.creates.answerAt(0, createdAttempt(9));
        ASSERT_TRUE(retrying.done());
    }
    // One new attempt: it is the one.
    writeRecord(kResume, u"precision"_qs);
    {
        serviceMade(11, AttemptStatus::running);
        // Attempt 9 from the block above would also count as new against the baseline {3, 5}.
        // Removing it leaves 11 as the only candidate.
        listed.removeIf([](const ResumeAnalysisAttemptSummary& a) { return a.attemptId == 9; });
        const auto model = loaded();
        EXPECT_FALSE(model->issue());
        EXPECT_EQ(model->selectedAttempt()->attemptId, 11);
        EXPECT_FALSE(storedRecord());
        EXPECT_TRUE(analytics.actions().contains(u"submit_recovered"_qs));
    }
    // Records that cannot be taken up are dropped, unless the store itself failed.
    for (const auto& [resumeId, tier] : {std::pair<qint64, QString>{202, u"deep"_qs}, {kResume, u"Deep"_qs}}) {
        // The first record names resume 202 but is placed under the key of 201, so its content
        // contradicts its key. The second has the tier "Deep", which is not the stored spelling
        // "deep".
        writeRecord(resumeId, tier);
        if (resumeId != kResume) {
            const QString otherKey = u"RESUME_ANALYSIS_PENDING_CREATE_202"_qs;
            // The store files a record under its own resume id, so the mismatch can only be made
            // by copying the raw value to the other key.
            ASSERT_TRUE(preferences.setValue(kRecordKey, *preferences.value(otherKey).value()).ok());
            ASSERT_TRUE(preferences.remove(otherKey).ok());
        }
        const auto model = loaded();
        EXPECT_EQ(model->actionIssue()->kind, ResumeAnalysisIssueKind::createFailed);
        EXPECT_FALSE(model->pendingCreate());
        EXPECT_FALSE(preferences.value(kRecordKey).value());
    }
    writeRecord(kResume, u"deep"_qs);
    // A failed read says nothing about the record itself, so the model reports an issue but must
    // not delete what it could not read.
    preferences.failReads(true);
    {
        const auto model = loaded();
        EXPECT_EQ(model->actionIssue()->kind, ResumeAnalysisIssueKind::createFailed);
    }
    // Reads have to work again before storedRecord(), which would otherwise find nothing even
    // though the record is still there.
    preferences.failReads(false);
    EXPECT_TRUE(storedRecord()) << "kept for a later try";
}

TEST_F(ResumeAnalysisCreationTest, AnAppClosedMidStartFindsItsAttemptAfterARestart)
{
    // A real file is used so that the second half of the test starts from what reached the disk,
    // with no store object carried over.
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString file = directory.filePath(u"preferences.json"_qs);
    {
        // Leaving this block destroys the model first and the file store last, while the create
        // request is still unanswered. That plays the app closing in the middle of a start.
        JsonFilePreferenceStore onDisk(file);
        PreferencesService service(onDisk, credentials);
        PreferencesResumeAnalysisPendingCreateStore fileStore(service);
        ResumeAnalysisViewModel model({analytics, fileStore, repository, saves, clock, [] { return u"req-a"_qs; }},
                                      QString::number(kResume));
        Pending loading(finished(model.load()));
        ASSERT_TRUE(loading.done());
        Pending creating(finished(model.createAnalysis()));
        ASSERT_EQ(repository.creates.count(), 1) << "the analyze call is out when the app closes";
    }
    // The service finishes making the attempt while no model is alive to hear of it.
    serviceMade(9, AttemptStatus::running);

    JsonFilePreferenceStore reopened(file);
    PreferencesService service(reopened, credentials);
    PreferencesResumeAnalysisPendingCreateStore fileStore(service);
    // No source of request ids is given, because the model is expected to adopt the attempt it
    // finds and not to begin a new start.
    ResumeAnalysisViewModel model({analytics, fileStore, repository, saves, clock, {}}, QString::number(kResume));
    Pending loading(finished(model.load()));
    ASSERT_TRUE(loading.done());
    EXPECT_EQ(model.selectedAttempt()->attemptId, 9);
    EXPECT_FALSE(model.issue());
    // Reads through the reopened store, so the check covers the record that the first model left
    // in the file.
    Pending reading(fileStore.read(kResume));
    ASSERT_TRUE(reading.done());
    EXPECT_FALSE(reading.value().value()) << "the record is gone once its attempt is found";
}

} // namespace
} // namespace vantoro
