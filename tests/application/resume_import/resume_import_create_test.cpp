/*
 * Follows an import from choosing a file to the outcome of its create request. The main table
 * pairs each kind of create reply with what a lookup by request id then says, and checks whether
 * the coordinator accepts the job, sends the create again or gives up. The order that matters
 * throughout is upload, stored record, create, because a create whose outcome is unknown can be
 * settled later only through that record. Further tests cover a failed record write, a mismatched
 * job and an expired upload reference, then the order of sessions and the files that are accepted.
 */
#include "application/resume_import/import_fixture.h"
#include "support/pending.h"
#include "support/run_task.h"

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using namespace std::chrono_literals;
using test::apiFailure;
using test::jobOf;
using test::kAlice;
using test::kCreateRefused;
using test::kHour;
using test::kReferenceExpired;
using test::kUnsafeState;
using test::kUploadFailed;
using Phase = ResumeImportClientPhase;
using Stored = ResumeImportPendingPhase;

constexpr qint64 kMiB = 1024 * 1024;

// The first reply to the create. `noAnswer` leaves the request open until the coordinator's own
// limit ends it.
enum class CreateReply { accepted, duplicate, badRequest, unauthorized, requestTimeout, unavailable, noAnswer };
// What a lookup finds. `notFound` is an HTTP 404, while `unknownRequest` arrives as HTTP 200 with
// a failing business code; both have to lead to the same outcome. `afterExpiry` is a 404 at a time
// when the upload reference no longer holds.
enum class LookupReply { none, found, notFound, unknownRequest, afterExpiry };

struct CreateCase {
    const char* name;
    CreateReply create;
    LookupReply lookup;
    // Counted once the create has its outcome, and again 2 s later.
    int createsAtOnce;
    // Together with the creates at once, this tells a resend made directly after a lookup from one
    // that waits first.
    int lookupsAtOnce;
    // A total, not an increase: 2 at once and 2 later means that nothing more was sent in those
    // two seconds.
    int createsLater;
    int lookupsLater;
    Phase phase;
    QString message;
    // Empty where the import ended for good and its record was removed.
    std::optional<Stored> record;
};

class CreateOutcomeTest : public test::ImportFixture, public ::testing::WithParamInterface<CreateCase> { };

TEST_P(CreateOutcomeTest, AcceptsLooksUpSendsAgainOrGivesUp)
{
    const CreateCase& row = GetParam();
    const bool expiring = row.lookup == LookupReply::afterExpiry;
    // A reference valid for 1'000 ms lets the first create go out in time, yet has expired before
    // a second one could be sent.
    const QString requestId = reachCreate(expiring ? 1'000 : kHour);
    // Answers lookups as they are made, so the whole chain of create reply, lookup and possible
    // resend has run by the time the first counts are read. Rows with `none` would get a 404 here,
    // but they expect no lookup at all.
    server.lookups.respond = [&](const QString& asked) -> std::optional<Result<ResumeImportJob>> {
        if (row.lookup == LookupReply::found)
            return Ok{jobOf(asked, 41, ResumeImportJobStatus::queued)};
        if (row.lookup == LookupReply::unknownRequest)
            return apiFailure(200, 413001);
        return apiFailure(404);
    };
    // Advanced while the create is open: 1'500 ms is past the reference's 1'000 ms when the reply
    // comes.
    if (expiring)
        clock.advance(1'500ms);

    switch (row.create) {
    case CreateReply::accepted:
        server.creates.answer(Ok{ResumeImportJobCreate{jobOf(requestId, 41, ResumeImportJobStatus::queued)}});
        break;
    case CreateReply::duplicate:
        // The reply is a failure although its HTTP status is 200, so the business code decides.
        server.creates.answer(apiFailure(200, 402009));
        break;
    case CreateReply::badRequest:
        server.creates.answer(apiFailure(400));
        break;
    case CreateReply::unauthorized:
        server.creates.answer(apiFailure(401));
        break;
    case CreateReply::requestTimeout:
        server.creates.answer(apiFailure(408));
        break;
    case CreateReply::unavailable:
        server.creates.answer(apiFailure(503));
        break;
    case CreateReply::noAnswer:
        // The service stays silent; moving the clock to the limit makes the coordinator itself
        // give up on the request.
        clock.advance(ResumeImportCoordinator::kRequestLimit);
        break;
    }
    // The first create is included. In RequestTimeoutNotFound the 408 causes a lookup, the lookup
    // finds nothing and the create is sent again at once: 2 creates, 1 lookup.
    EXPECT_EQ(server.creates.count(), row.createsAtOnce);
    EXPECT_EQ(server.lookups.count(), row.lookupsAtOnce);

    // Long enough for the delayed second lookup after a duplicate. DuplicateNotFound goes from 1
    // create and 1 lookup to 2 of each.
    clock.advance(2s);
    EXPECT_EQ(server.creates.count(), row.createsLater);
    EXPECT_EQ(server.lookups.count(), row.lookupsLater);

    const ResumeImportSession now = session(requestId);
    EXPECT_EQ(now.phase(), row.phase);
    EXPECT_EQ(now.messageText(), row.message);
    const auto record = stored();
    EXPECT_EQ(record ? std::optional(record->phase) : std::nullopt, row.record);
    // An accepted record has to carry the job id, because the next run polls by it instead of
    // looking the request up.
    if (record && record->phase == Stored::accepted) {
        EXPECT_EQ(record->jobId, 41);
    }
    // A resend repeats the request id and the upload reference of the first create, so it stays
    // the same import and needs no second upload.
    for (int call = 0; call < server.creates.count(); ++call) {
        EXPECT_EQ(server.creates.argument(call).requestId, requestId);
        EXPECT_EQ(server.creates.argument(call).uploadRef, server.creates.argument(0).uploadRef);
    }
}

const auto kQueued = Phase::queued;
const auto kSubmitting = Phase::submitting;
const auto kFailed = Phase::failed;

// Replies 400 and 401 are final and cause no lookup. After 408, 503 or silence, one lookup
// decides: found means accepted, not found means an immediate resend, or failure if the reference
// has expired. A duplicate is more patient: DuplicateAfterExpiry survives its first lookup and
// fails after the second, hence lookups of 1 and then 2. Rows ending in submitting have a second
// create that is still unanswered.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, CreateOutcomeTest,
    ::testing::Values(
        CreateCase{"Accepted", CreateReply::accepted, LookupReply::none, 1, 0, 1, 0, kQueued, {}, Stored::accepted},
        CreateCase{"BadRequest", CreateReply::badRequest, LookupReply::none, 1, 0, 1, 0, kFailed, kCreateRefused, {}},
        CreateCase{
            "Unauthorized", CreateReply::unauthorized, LookupReply::none, 1, 0, 1, 0, kFailed, kCreateRefused, {}},
        // A duplicate is looked up without sending again; only a later lookup may send again.
        CreateCase{
            "DuplicateFound", CreateReply::duplicate, LookupReply::found, 1, 1, 1, 1, kQueued, {}, Stored::accepted},
        CreateCase{"DuplicateNotFound",
                   CreateReply::duplicate,
                   LookupReply::notFound,
                   1,
                   1,
                   2,
                   2,
                   kSubmitting,
                   {},
                   Stored::awaitingCreate},
        CreateCase{"DuplicateUnknownRequest",
                   CreateReply::duplicate,
                   LookupReply::unknownRequest,
                   1,
                   1,
                   2,
                   2,
                   kSubmitting,
                   {},
                   Stored::awaitingCreate},
        CreateCase{"DuplicateAfterExpiry",
                   CreateReply::duplicate,
                   LookupReply::afterExpiry,
                   1,
                   1,
                   1,
                   2,
                   kFailed,
                   kReferenceExpired,
                   {}},
        CreateCase{"RequestTimeoutFound",
                   CreateReply::requestTimeout,
                   LookupReply::found,
                   1,
                   1,
                   1,
                   1,
                   kQueued,
                   {},
                   Stored::accepted},
        CreateCase{"RequestTimeoutNotFound",
                   CreateReply::requestTimeout,
                   LookupReply::notFound,
                   2,
                   1,
                   2,
                   1,
                   kSubmitting,
                   {},
                   Stored::awaitingCreate},
        CreateCase{"RequestTimeoutUnknownRequest",
                   CreateReply::requestTimeout,
                   LookupReply::unknownRequest,
                   2,
                   1,
                   2,
                   1,
                   kSubmitting,
                   {},
                   Stored::awaitingCreate},
        CreateCase{"RequestTimeoutAfterExpiry",
                   CreateReply::requestTimeout,
                   LookupReply::afterExpiry,
                   1,
                   1,
                   1,
                   1,
                   kFailed,
                   kReferenceExpired,
                   {}},
        CreateCase{"UnavailableFound",
                   CreateReply::unavailable,
                   LookupReply::found,
                   1,
                   1,
                   1,
                   1,
                   kQueued,
                   {},
                   Stored::accepted},
        CreateCase{"UnavailableNotFound",
                   CreateReply::unavailable,
                   LookupReply::notFound,
                   2,
                   1,
                   2,
                   1,
                   kSubmitting,
                   {},
                   Stored::awaitingCreate},
        CreateCase{"UnavailableUnknownRequest",
                   CreateReply::unavailable,
                   LookupReply::unknownRequest,
                   2,
                   1,
                   2,
                   1,
                   kSubmitting,
                   {},
                   Stored::awaitingCreate},
        CreateCase{"UnavailableAfterExpiry",
                   CreateReply::unavailable,
                   LookupReply::afterExpiry,
                   1,
                   1,
                   1,
                   1,
                   kFailed,
                   kReferenceExpired,
                   {}},
        CreateCase{
            "NoAnswerFound", CreateReply::noAnswer, LookupReply::found, 1, 1, 1, 1, kQueued, {}, Stored::accepted},
        CreateCase{"NoAnswerNotFound",
                   CreateReply::noAnswer,
                   LookupReply::notFound,
                   2,
                   1,
                   2,
                   1,
                   kSubmitting,
                   {},
                   Stored::awaitingCreate},
        CreateCase{"NoAnswerUnknownRequest",
                   CreateReply::noAnswer,
                   LookupReply::unknownRequest,
                   2,
                   1,
                   2,
                   1,
                   kSubmitting,
                   {},
                   Stored::awaitingCreate},
        CreateCase{"NoAnswerAfterExpiry",
                   CreateReply::noAnswer,
                   LookupReply::afterExpiry,
                   1,
                   1,
                   1,
                   1,
                   kFailed,
                   kReferenceExpired,
                   {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

using ResumeImportCreateTest = test::ImportFixture;

TEST_F(ResumeImportCreateTest, RecordIsStoredBeforeTheCreateGoesOut)
{
    std::optional<ResumeImportPendingRecord> atCreate;
    // Runs at the moment the create is sent, which is the only point where the order can be seen;
    // reading the store afterwards would not show which came first. Returning no result leaves the
    // create open.
    server.creates.respond = [&](const auto&) -> std::optional<Result<ResumeImportJobCreate>> {
        atCreate = stored();
        return std::nullopt;
    };
    // The clock is not advanced before the record is written, so this is also the expected
    // creation time.
    const qint64 startedAt = nowMs();

    const QString requestId = reachCreate();

    ASSERT_TRUE(atCreate) << "the create went out without a record";
    // Compares the whole record. The job id is left at its default, as no job is known yet, and
    // the expiry is the start plus 3'600'000 ms.
    EXPECT_EQ(*atCreate,
              (ResumeImportPendingRecord{.accountScope = kAlice,
                                         .requestId = requestId,
                                         .uploadRef = server.creates.last().uploadRef,
                                         .phase = Stored::awaitingCreate,
                                         .createdAt = startedAt,
                                         .expiresAt = startedAt + kHour}));
    EXPECT_EQ(session(requestId).phase(), Phase::submitting);
    EXPECT_EQ(session(requestId).uploadProgress(), 1);
}

TEST_F(ResumeImportCreateTest, FailedRecordWriteSendsNoCreate)
{
    // Refuses writes to Alice's record alone. The upload still succeeds, and the import stops at
    // the step between upload and create.
    preferences.refuseWrites(test::pendingKey(kAlice));

    const QString requestId = begin();
    answerTarget();
    answerUpload();

    // A job created without a record could not be found again after a restart, so the import fails
    // instead of sending.
    EXPECT_EQ(server.creates.count(), 0);
    EXPECT_EQ(session(requestId).phase(), Phase::failed);
    EXPECT_EQ(session(requestId).messageText(), kUnsafeState);
    // Matches the start of the line, leaving the failure category open.
    EXPECT_TRUE(std::any_of(log.lines().begin(), log.lines().end(), [](const QString& line) {
        return line.startsWith(u"Refusing unsafe resume import create; failure="_qs);
    })) << log.lines().join(u'\n').toStdString();
}

TEST_F(ResumeImportCreateTest, JobOfAnotherRequestFailsTheImportAndKeepsItsRecord)
{
    const QString requestId = reachCreate();

    server.creates.answer(Ok{ResumeImportJobCreate{jobOf(u"someone-else"_qs, 41, ResumeImportJobStatus::queued)}});

    EXPECT_EQ(session(requestId).phase(), Phase::failed);
    EXPECT_EQ(session(requestId).messageText(), u"服务端返回了不匹配的导入任务"_qs);
    // Unlike after a refused create, the record stays as awaitingCreate, so a later run can still
    // look up this request. The foreign job is not followed either.
    ASSERT_TRUE(stored());
    EXPECT_EQ(stored()->phase, Stored::awaitingCreate);
    EXPECT_TRUE(server.streams.empty());
}

TEST_F(ResumeImportCreateTest, ReferenceExpiringDuringTheUploadSendsNoCreate)
{
    const QString requestId = begin();
    answerTarget(1'000);
    // Moves the clock by the reference's full lifetime, so the moment of expiry itself already
    // counts as expired.
    clock.advance(1s);

    answerUpload();

    EXPECT_EQ(server.creates.count(), 0);
    EXPECT_FALSE(stored());
    // Expiry at this stage is reported as a failed upload, not with the text that the create table
    // expects for an expired reference.
    EXPECT_EQ(session(requestId).messageText(), kUploadFailed);
    EXPECT_TRUE(log.contains(u"Resume upload failed; failure=malformed_data"_qs))
        << log.lines().join(u'\n').toStdString();
}

TEST_F(ResumeImportCreateTest, SessionsAreListedNewestJobFirst)
{
    // The old Word format is refused, which leaves a failed session without a job.
    const QString unsent = begin(u"cv.doc"_qs);
    // Listed with the lower job id first, so the expected order cannot come from keeping the
    // service's order.
    server.recoverable.script(Ok{ResumeImportJobList{{jobOf(u"older"_qs, 5, ResumeImportJobStatus::running, 5),
                                                      jobOf(u"newer"_qs, 9, ResumeImportJobStatus::queued, 9)}}});

    EXPECT_TRUE(test::Pending<bool>(test::finished(coordinator->onForeground())).done());

    QStringList order;
    for (const ResumeImportSession& listed : coordinator->sessions())
        order.append(listed.requestId());
    // Job 9 comes before job 5, and the session without a job comes last.
    EXPECT_EQ(order, (QStringList{u"newer"_qs, u"older"_qs, unsent}));
    // The active session is not simply the first of the list: job 5 is running while the newer job
    // 9 is still queued.
    EXPECT_EQ(coordinator->activeSession()->requestId(), u"older"_qs);
}

struct FileCase {
    const char* name;
    QString fileName;
    qint64 size;
    // What the upload target is asked for; none when the file is refused.
    QString sentName;
    QString sentType;
    // Completes the expected log line; read only for refused files.
    QString failureCategory;
};

class ResumeImportFileTest : public test::ImportFixture, public ::testing::WithParamInterface<FileCase> { };

TEST_P(ResumeImportFileTest, FileIsNamedTypedOrRefused)
{
    const FileCase& row = GetParam();

    const QString requestId = begin(row.fileName, row.size);

    // An empty expected name marks a refused file. It has to fail before the upload target is
    // asked for, so the service hears nothing of it.
    if (row.sentName.isEmpty()) {
        EXPECT_EQ(server.uploadTargets.count(), 0);
        EXPECT_EQ(session(requestId).phase(), Phase::failed);
        EXPECT_EQ(session(requestId).messageText(), kUploadFailed);
        EXPECT_TRUE(log.contains(u"Resume upload failed; failure="_qs + row.failureCategory))
            << log.lines().join(u'\n').toStdString();
        return;
    }
    ASSERT_EQ(server.uploadTargets.count(), 1);
    EXPECT_EQ(server.uploadTargets.last().name, row.sentName);
    EXPECT_EQ(server.uploadTargets.last().contentType, row.sentType);
    EXPECT_EQ(server.uploadTargets.last().bytes.size(), row.size);
    // The target request is still unanswered, so the upload has not begun.
    EXPECT_EQ(session(requestId).phase(), Phase::preparing);
}

const QString kPdf = u"application/pdf"_qs;
const QString kDocx = u"application/vnd.openxmlformats-officedocument.wordprocessingml.document"_qs;

// The limit is inclusive: 8 * 1'048'576 = 8'388'608 bytes pass and one more is refused as file_io.
// The extension is matched regardless of case while the name keeps its spelling, and of a Windows
// path only the part after the last backslash is sent.
INSTANTIATE_TEST_SUITE_P(
    Files, ResumeImportFileTest,
    ::testing::Values(FileCase{"LargestAllowedPdf", u"cv.pdf"_qs, 8 * kMiB, u"cv.pdf"_qs, kPdf, {}},
                      FileCase{"UpperCasePdf", u"CV.PDF"_qs, 2'048, u"CV.PDF"_qs, kPdf, {}},
                      FileCase{"WindowsPathDocx", u"C:\\docs\\cv.docx"_qs, 2'048, u"cv.docx"_qs, kDocx, {}},
                      FileCase{"OneByteTooLarge", u"big.pdf"_qs, 8 * kMiB + 1, {}, {}, u"file_io"_qs},
                      FileCase{"OldWordFormat", u"cv.doc"_qs, 2'048, {}, {}, u"malformed_data"_qs}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace vantoro
