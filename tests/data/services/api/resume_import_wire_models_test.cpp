/*
 * Checks how JSON for resume-import uploads, jobs, job lists, create replies, previews and stream
 * events becomes typed models or is refused. Small builders supply base objects, with() alters a
 * copy, and the as… helpers wrap the result in a deferred parse whose outcome is reduced to one
 * string. A single table runs those parses and compares the strings, which pins both the wording
 * of the messages and the order of the checks. The other tests look at what such a string cannot
 * show: undecodable event data, the scaling of expiry times, and the field values of accepted
 * models.
 */
#include "data/services/api/model/interview/resume_import_job_api_model.h"
#include "data/services/api/model/interview/resume_import_stream_event_api_model.h"
#include "data/services/api/model/interview/resume_import_upload_api_models.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>

namespace vantoro {
namespace {

using Reading = std::function<QString()>;

// "ok", the message of a format error, or the text form of any other failure.
template<typename T>
QString readOutcome(const Result<T>& result)
{
    // An accepted model shrinks to one word here, so the table says nothing about its field
    // values; AcceptedRepliesKeepWhatTheServiceSent compares those.
    if (result.ok())
        return u"ok"_qs;
    // The cast gives null for another failure type, which then falls through to the prefixed text
    // below. No row expects that prefix, so a failure of the wrong type fails its row even if the
    // message is the right one.
    if (const auto* format = dynamic_cast<const FormatException*>(result.failure().get()))
        return format->message();
    return u"not a format error: "_qs + result.failure()->toString();
}

// `base` with `changes` set (null included) and `removed` taken out.
Json with(Json base, const Json& changes, std::initializer_list<const char*> removed = {})
{
    // Works on the top level only: a changed "headers" replaces the whole object and drops x-sig,
    // it does not merge. An empty `{}` for `changes` is a null Json, over which items() yields
    // nothing, so rows can pass it when they just want to remove keys.
    for (const auto& [key, value] : changes.items())
        base[key] = value;
    // Removal runs after the assignments, so a key named in both lists ends up absent. Erasing a
    // key that is not there does nothing, but `base` must be an object, as erase by key throws on
    // other JSON types.
    for (const char* key : removed)
        base.erase(key);
    return base;
}

// Valid as it stands, so a row that changes one member exercises the rule of that member alone.
Json target()
{
    // The expiry is below ten billion and is therefore read as seconds. The size limit is 8 × 1024
    // × 1024 = 8'388'608 bytes.
    return Json{{"upload_ref", "ref-1"},
                {"upload_url", "https://storage.example/u?sig=1"},
                {"method", "PUT"},
                {"headers", {{"x-sig", "s"}}},
                {"expires_at", 1'700'000'000},
                {"max_bytes", 8'388'608}};
}

// The status is a parameter because the pairing rules hang on it. Without resume_id and error the
// object is complete for queued and running, while succeeded still needs a resume_id and failed an
// error.
Json job(const char* status = "queued")
{
    // The numbers all differ, so a field filled from the wrong key shows up when a whole model is
    // compared.
    return Json{{"job_id", 7},           {"request_id", "req-1"}, {"status", status}, {"version", 1},
                {"poll_after_ms", 1500}, {"created_at", 100},     {"updated_at", 200}};
}

// Under a status other than failed even a well-formed error is refused, as the running row shows,
// so the rules inside the error object are tried through this builder.
Json failedJob(const Json& error)
{
    return with(job("failed"), {{"error", error}});
}

// None of the three members may be left out or blanked: rows that empty the code, drop the message
// or drop retryable each expect a failure.
Json jobError()
{
    return Json{{"code", "parse_failed"}, {"message", "The file could not be read"}, {"retryable", true}};
}

// Leaves out "delta". That is complete for a reset at sequence 0, whereas a delta preview has to
// gain its text through with().
Json preview(const char* kind, qint64 generation, qint64 sequence)
{
    return Json{{"kind", kind}, {"generation", generation}, {"sequence", sequence}};
}

// Puts off the parse until the Reading is called, so filling the table only builds JSON and the
// code under test runs in the loop, row by row.
template<typename T>
Reading reads(Json json)
{
    // The closure owns the JSON, so no row refers to a temporary that is gone by the time it runs.
    // The lambda is not mutable: fromJson sees a const value, and a Reading gives the same answer
    // if called again.
    return [json = std::move(json)] { return readOutcome(T::fromJson(json)); };
}

Reading asTarget(Json json)
{
    return reads<ResumeImportUploadTargetApiModel>(std::move(json));
}

Reading asJob(Json json)
{
    return reads<ResumeImportJobApiModel>(std::move(json));
}

// The Json parameter lets rows pass nested braces. A list of pairs that each start with a string
// becomes an object, while {job(), …} under "jobs" holds objects and becomes an array.
Reading asList(Json json)
{
    return reads<ResumeImportJobListApiModel>(std::move(json));
}

// A create reply carries "accepted" beside the members of the job, not around a nested job, which
// is why rows build it from job() with one key added.
Reading asCreate(Json json)
{
    return reads<ResumeImportJobCreateApiModel>(std::move(json));
}

Reading asPreview(Json json)
{
    return reads<ResumeImportPreviewApiModel>(std::move(json));
}

// An event of the stream of job 7.
Reading asEvent(const char* name, std::optional<QString> id, std::string data)
{
    // `name` stays a bare pointer while the id and data are owned, so a caller has to pass a
    // string that outlives the Reading. The rows pass literals.
    return [name, id = std::move(id), data = std::move(data)] {
        // Event data travels as text, so rows dump their JSON and the parser has to decode it
        // again. A missing id is nullopt, which keeps it apart from an id that is present but
        // malformed.
        const SseEvent event{
            .event = QString::fromLatin1(name), .data = QString::fromStdString(data), .id = id, .retry = std::nullopt};
        // The 7 matches the job_id that job() sets; a row that sends 8 instead is refused as the
        // wrong job.
        return readOutcome(parseResumeImportStreamEvent(7, event));
    };
}

// One row of the table. `read` may be run at any time after the row is built, since it carries its
// own input.
struct ReadingCase {
    // Shown when the row fails, as rows of a plain loop have no test name of their own.
    const char* name;
    Reading read;
    // Either "ok" or the full message. It is compared with a std::string, so contents are compared
    // and not addresses.
    const char* expected;
};

// Rows with two faults fix the order of the checks. A target without upload_ref and with max_bytes
// 0 reports upload_ref. A job with status "paused" and no job_id reports the status, and a
// succeeded job lacking both resume_id and job_id reports the missing resume_id. For a job the
// order is thus status, pairing, then ids; moving a check changes which message comes out.
TEST(ResumeImportWireModelsTest, EachReplyIsAcceptedWholeOrFailsWithItsFirstBrokenRule)
{
    // The value is 2^64 − 1, above the largest qint64 of 2^63 − 1. A plain conversion would wrap
    // it to −1 and report "must be positive", so the range has to be checked first. 1e300 is a
    // whole number that does not fit either, so looking for a fraction alone is not enough.
    const auto bigUnsigned = std::numeric_limits<std::uint64_t>::max();
    // Null counts as absent for method, headers, resume_id, finished_at and next_cursor, but a
    // reset preview refuses even a null delta. Ids, version, poll delay, size limit and expiry
    // must be above zero, while job times may be 0 and fail at −1. Blanks alone do not count as
    // text for refs, urls, request ids and cursors, yet a delta of one blank is accepted.
    const std::vector<ReadingCase> cases{
        // Upload target.
        {"target", asTarget(target()), "ok"},
        {"target without method or headers", asTarget(with(target(), {{"method", nullptr}}, {"headers"})), "ok"},
        {"target headers null", asTarget(with(target(), {{"headers", nullptr}})), "ok"},
        {"target null", asTarget(Json()), "resume import upload target must be an object"},
        {"target a list", asTarget(Json::array({target()})), "resume import upload target must be an object"},
        {"target ref missing", asTarget(with(target(), {}, {"upload_ref"})), "upload_ref must be a non-empty string"},
        {"target url blank", asTarget(with(target(), {{"upload_url", " \t "}})),
         "upload_url must be a non-empty string"},
        {"target url a number", asTarget(with(target(), {{"upload_url", 5}})), "upload_url must be a non-empty string"},
        {"target method empty", asTarget(with(target(), {{"method", ""}})),
         "method must be a non-empty string when present"},
        {"target expiry as text", asTarget(with(target(), {{"expires_at", "1700000000"}})),
         "expires_at must be an integer"},
        {"target expiry zero", asTarget(with(target(), {{"expires_at", 0}})), "expires_at must be positive"},
        {"target expiry past 64 bits", asTarget(with(target(), {{"expires_at", bigUnsigned}})),
         "expires_at must be an integer"},
        {"target expiry 1e300", asTarget(with(target(), {{"expires_at", 1e300}})), "expires_at must be an integer"},
        {"target limit fractional", asTarget(with(target(), {{"max_bytes", 1.5}})), "max_bytes must be an integer"},
        {"target limit negative", asTarget(with(target(), {{"max_bytes", -1}})), "max_bytes must be positive"},
        {"target limit missing", asTarget(with(target(), {}, {"max_bytes"})), "max_bytes must be an integer"},
        {"target headers a list", asTarget(with(target(), {{"headers", Json::array({"a"})}})),
         "headers must be an object"},
        {"target header value a number", asTarget(with(target(), {{"headers", {{"a", "b"}, {"x", 1}}}})),
         "headers must contain strings"},
        {"target first broken rule wins", asTarget(with(target(), {{"max_bytes", 0}}, {"upload_ref"})),
         "upload_ref must be a non-empty string"},

        // Job.
        {"job queued", asJob(job()), "ok"},
        {"job succeeded", asJob(with(job("succeeded"), {{"resume_id", 5}, {"finished_at", 300}})), "ok"},
        {"job failed", asJob(failedJob(jobError())), "ok"},
        {"job optional members null", asJob(with(job(), {{"resume_id", nullptr}, {"finished_at", nullptr}})), "ok"},
        {"job times zero", asJob(with(job(), {{"created_at", 0}, {"updated_at", 0}, {"finished_at", 0}})), "ok"},
        {"job id 3.0", asJob(with(job(), {{"job_id", 3.0}})), "ok"},
        {"job not an object", asJob(Json("job")), "resume import job must be an object"},
        {"job status missing", asJob(with(job(), {}, {"status"})), "resume import status must be a string"},
        {"job status a number", asJob(with(job(), {{"status", 1}})), "resume import status must be a string"},
        {"job status unknown before a missing id", asJob(with(job(), {{"status", "paused"}}, {"job_id"})),
         "unsupported resume import status: paused"},
        {"job status in capitals", asJob(with(job(), {{"status", "Queued"}})),
         "unsupported resume import status: Queued"},
        {"job id 3.5", asJob(with(job(), {{"job_id", 3.5}})), "job_id must be an integer"},
        {"job id as text", asJob(with(job(), {{"job_id", "3"}})), "job_id must be an integer"},
        {"job id zero", asJob(with(job(), {{"job_id", 0}})), "job_id must be positive"},
        {"job id missing", asJob(with(job(), {}, {"job_id"})), "job_id must be an integer"},
        {"job request id blanks", asJob(with(job(), {{"request_id", "   "}})), "request_id must be a non-empty string"},
        {"job version zero", asJob(with(job(), {{"version", 0}})), "version must be positive"},
        {"job poll delay negative", asJob(with(job(), {{"poll_after_ms", -5}})), "poll_after_ms must be positive"},
        {"job created negative", asJob(with(job(), {{"created_at", -1}})), "created_at must not be negative"},
        {"job updated fractional", asJob(with(job(), {{"updated_at", 1.5}})), "updated_at must be an integer"},
        {"job resume id zero", asJob(with(job("succeeded"), {{"resume_id", 0}})),
         "resume_id must be positive when present"},
        {"job resume id as text", asJob(with(job("succeeded"), {{"resume_id", "5"}})), "resume_id must be an integer"},
        {"job finished negative", asJob(with(job(), {{"finished_at", -1}})),
         "finished_at must not be negative when present"},
        {"job succeeded without resume", asJob(job("succeeded")), "succeeded job must include resume_id"},
        {"job queued with resume", asJob(with(job(), {{"resume_id", 5}})),
         "resume_id is only valid for succeeded jobs"},
        {"job failed without error", asJob(job("failed")), "failed job must include error"},
        {"job running with error", asJob(with(job("running"), {{"error", jobError()}})),
         "error is only valid for failed jobs"},
        {"job pairing checked before ids", asJob(with(job("succeeded"), {}, {"job_id"})),
         "succeeded job must include resume_id"},
        {"job error not an object", asJob(failedJob("oops")), "resume import error must be an object"},
        {"job error retryable as text", asJob(failedJob(with(jobError(), {{"retryable", "false"}}))),
         "retryable must be a bool"},
        {"job error retryable missing", asJob(failedJob(with(jobError(), {}, {"retryable"}))),
         "retryable must be a bool"},
        {"job error code empty", asJob(failedJob(with(jobError(), {{"code", ""}}))), "code must be a non-empty string"},
        {"job error message missing", asJob(failedJob(with(jobError(), {}, {"message"}))),
         "message must be a non-empty string"},

        // Recoverable list.
        {"list", asList({{"jobs", {job(), with(job(), {{"job_id", 8}})}}, {"next_cursor", "c2"}}), "ok"},
        {"list empty", asList({{"jobs", Json::array()}, {"next_cursor", nullptr}}), "ok"},
        {"list null", asList(Json()), "resume import job list must be an object"},
        {"list jobs missing", asList(Json::object()), "jobs must be a list"},
        {"list jobs an object", asList({{"jobs", job()}}), "jobs must be a list"},
        {"list one bad job", asList({{"jobs", {job(), with(job(), {{"version", 0}})}}}), "version must be positive"},
        {"list cursor blank", asList({{"jobs", Json::array()}, {"next_cursor", " "}}),
         "next_cursor must be a non-empty string when present"},

        // Create reply.
        {"create", asCreate(with(job(), {{"accepted", true}})), "ok"},
        {"create not accepted", asCreate(with(job(), {{"accepted", false}})), "accepted must be true"},
        {"create accepted missing", asCreate(job()), "accepted must be true"},
        {"create accepted as text", asCreate(with(job(), {{"accepted", "true"}})), "accepted must be true"},
        {"create accepted with a bad job", asCreate(with(job("failed"), {{"accepted", true}})),
         "failed job must include error"},
        {"create a list", asCreate(Json::array()), "resume import create response must be an object"},

        // Preview.
        {"preview reset", asPreview(preview("reset", 1, 0)), "ok"},
        {"preview delta of one blank", asPreview(with(preview("delta", 2, 4), {{"delta", " "}})), "ok"},
        {"preview not an object", asPreview(Json(3)), "resume import preview must be an object"},
        {"preview kind in capitals", asPreview(preview("Reset", 1, 0)),
         "resume import preview kind must be reset or delta"},
        {"preview kind missing", asPreview(with(preview("reset", 1, 0), {}, {"kind"})),
         "resume import preview kind must be reset or delta"},
        {"preview generation zero", asPreview(preview("reset", 0, 0)), "generation must be positive"},
        {"preview sequence negative", asPreview(preview("reset", 1, -1)), "sequence must not be negative"},
        {"preview reset with null delta", asPreview(with(preview("reset", 1, 0), {{"delta", nullptr}})),
         "reset preview must have sequence zero and no delta"},
        {"preview reset with a sequence", asPreview(preview("reset", 1, 1)),
         "reset preview must have sequence zero and no delta"},
        {"preview delta empty", asPreview(with(preview("delta", 1, 1), {{"delta", ""}})),
         "delta preview must have a positive sequence and non-empty delta"},
        {"preview delta at sequence zero", asPreview(with(preview("delta", 1, 0), {{"delta", "x"}})),
         "delta preview must have a positive sequence and non-empty delta"},
        {"preview delta missing", asPreview(preview("delta", 1, 1)),
         "delta preview must have a positive sequence and non-empty delta"},
        {"preview delta a number", asPreview(with(preview("delta", 1, 1), {{"delta", 5}})),
         "delta preview must have a positive sequence and non-empty delta"},

        // Stream events of job 7.
        {"event job", asEvent("job", std::nullopt, job().dump()), "ok"},
        {"event job of another job", asEvent("job", std::nullopt, with(job(), {{"job_id", 8}}).dump()),
         "resume import stream returned wrong job"},
        {"event job broken", asEvent("job", u"1-1"_qs, job("failed").dump()), "failed job must include error"},
        {"event preview", asEvent("preview", u"12-0"_qs, preview("reset", 1, 0).dump()), "ok"},
        {"event preview id digits only", asEvent("preview", u"12"_qs, preview("reset", 1, 0).dump()),
         "preview event must include a valid id"},
        {"event preview id with a letter", asEvent("preview", u"a-1"_qs, preview("reset", 1, 0).dump()),
         "preview event must include a valid id"},
        {"event preview id padded", asEvent("preview", u" 12-0"_qs, preview("reset", 1, 0).dump()),
         "preview event must include a valid id"},
        {"event preview without id", asEvent("preview", std::nullopt, preview("reset", 1, 0).dump()),
         "preview event must include a valid id"},
        {"event preview broken", asEvent("preview", u"3-4"_qs, preview("delta", 1, 1).dump()),
         "delta preview must have a positive sequence and non-empty delta"},
        {"event of another name", asEvent("ping", std::nullopt, "{}"), "unsupported resume import event: ping"},
    };
    // An EXPECT, so one failing row does not hide the rows after it.
    for (const ReadingCase& c : cases)
        EXPECT_EQ(c.read().toStdString(), c.expected) << c.name;
}

// The data breaks off after the colon, so decoding fails before a job or preview rule can apply.
// The failure has to come back inside the Result as a FormatException, not escape as a parser
// exception. Its wording is left open.
TEST(ResumeImportWireModelsTest, EventDataThatIsNotJsonIsAFormatError)
{
    for (const char* name : {"job", "preview"}) {
        // The id is well formed on purpose: a bad id on a preview is a FormatException too and
        // would let the check pass without the data having been decoded.
        const SseEvent event{
            .event = QString::fromLatin1(name), .data = u"{\"job_id\":"_qs, .id = u"1-1"_qs, .retry = std::nullopt};
        const auto parsed = parseResumeImportStreamEvent(7, event);
        // Stops here on an unexpected success, since the next line dereferences the failure.
        ASSERT_TRUE(parsed.error()) << name;
        EXPECT_NE(dynamic_cast<const FormatException*>(parsed.failure().get()), nullptr) << name;
    }
}

// The unit is told from the size of the number alone. Below 10'000'000'000 it is multiplied by
// 1000, from there on it is kept, so expiresAt is in milliseconds either way.
TEST(ResumeImportWireModelsTest, ExpiryBelowTenBillionIsSecondsAndFromThereMilliseconds)
{
    // Each pair is the wire value and the expected milliseconds. The first two give the same
    // instant in both units. 9'999'999'999 and 10'000'000'000 sit on either side of the limit: the
    // first grows to 9'999'999'999'000, the second stays. 1 is the smallest expiry accepted, as
    // zero is refused.
    const std::vector<std::pair<qint64, qint64>> cases{
        {1'700'000'000, 1'700'000'000'000},
        {1'700'000'000'000, 1'700'000'000'000},
        {9'999'999'999, 9'999'999'999'000},
        {10'000'000'000, 10'000'000'000},
        {1, 1'000},
    };
    for (const auto& [wire, expected] : cases) {
        const auto read = ResumeImportUploadTargetApiModel::fromJson(with(target(), {{"expires_at", wire}}));
        ASSERT_TRUE(read.ok()) << wire;
        EXPECT_EQ(read.value().expiresAt, expected) << wire;
    }
    // 2e9 is stored as floating point, unlike the integers above. Having no fraction, it passes as
    // an integer and is then scaled as seconds: 2'000'000'000 × 1000.
    const auto fractionless = ResumeImportUploadTargetApiModel::fromJson(with(target(), {{"expires_at", 2e9}}));
    ASSERT_TRUE(fractionless.ok());
    EXPECT_EQ(fractionless.value().expiresAt, 2'000'000'000'000);
}

// Text is kept with the blanks around it, although blanks alone would be refused, and whole
// floating-point numbers become integers.
TEST(ResumeImportWireModelsTest, AcceptedRepliesKeepWhatTheServiceSent)
{
    // The local variable hides the builder of the same name from its own initializer on, so the
    // call has to be qualified. The new headers object replaces x-sig, which leaves exactly one
    // entry in the map.
    const auto target = ResumeImportUploadTargetApiModel::fromJson(
        with(::vantoro::target(), {{"method", nullptr}, {"headers", {{"Content-Type", "application/pdf"}}}}));
    ASSERT_TRUE(target.ok());
    // The reply sent null, so this PUT is the default and not a copied value.
    EXPECT_EQ(target.value().method, u"PUT"_qs);
    EXPECT_EQ(target.value().uploadUrl, u"https://storage.example/u?sig=1"_qs);
    EXPECT_EQ(target.value().headers, (QMap<QString, QString>{{u"Content-Type"_qs, u"application/pdf"_qs}}));
    EXPECT_EQ(target.value().maxBytes, 8'388'608);

    // 3.0 and 5.0 must arrive as the integers 3 and 5. A finished_at of 0 has to stay a present
    // zero and not be taken for a missing time.
    const auto succeeded = ResumeImportJobApiModel::fromJson(
        with(job("succeeded"), {{"job_id", 3.0}, {"request_id", " req-1 "}, {"resume_id", 5.0}, {"finished_at", 0}}));
    ASSERT_TRUE(succeeded.ok());
    // `error` is not named in the expected model, so it has its default value there.
    EXPECT_EQ(succeeded.value(),
              (ResumeImportJobApiModel{.jobId = 3,
                                       .requestId = u" req-1 "_qs,
                                       .status = ResumeImportJobStatusApiModel::succeeded,
                                       .resumeId = 5,
                                       .version = 1,
                                       .pollAfterMs = 1500,
                                       .createdAt = 100,
                                       .updatedAt = 200,
                                       .finishedAt = 0}));

    // jobError() has retryable true; switching it to false shows that the value itself is read and
    // not just its presence.
    const auto failed = ResumeImportJobApiModel::fromJson(failedJob(with(jobError(), {{"retryable", false}})));
    ASSERT_TRUE(failed.ok());
    EXPECT_EQ(failed.value().error,
              (ResumeImportJobErrorApiModel{
                  .code = u"parse_failed"_qs, .message = u"The file could not be read"_qs, .retryable = false}));

    // The ids 9 and 4 are in falling order, so a list sorted by id would fail the checks below.
    const auto list = ResumeImportJobListApiModel::fromJson(
        {{"jobs", {with(job(), {{"job_id", 9}}), with(job("running"), {{"job_id", 4}})}}, {"next_cursor", " c "}});
    ASSERT_TRUE(list.ok());
    // Guards the two index accesses that follow.
    ASSERT_EQ(list.value().jobs.size(), 2);
    EXPECT_EQ(list.value().jobs[0].jobId, 9);
    EXPECT_EQ(list.value().jobs[1].status, ResumeImportJobStatusApiModel::running);
    EXPECT_EQ(list.value().nextCursor, u" c "_qs);

    const auto created = ResumeImportJobCreateApiModel::fromJson(with(job(), {{"accepted", true}}));
    ASSERT_TRUE(created.ok());
    // Parsing the same job without "accepted" must give an equal model, so the extra member leaves
    // no trace in the nested job.
    EXPECT_EQ(created.value().job, ResumeImportJobApiModel::fromJson(job()).value());

    // Trimming this delta would drop a space from the previewed text, so a single blank has to
    // survive both the emptiness check and the copy.
    const auto delta = parseResumeImportStreamEvent(
        7,
        SseEvent{.event = u"preview"_qs,
                 .data = QString::fromStdString(with(preview("delta", 2, 4), {{"delta", " "}}).dump()),
                 .id = u"12-0"_qs,
                 .retry = std::nullopt});
    ASSERT_TRUE(delta.ok());
    // get_if gives null if the variant holds another kind of event, so the assertion below checks
    // the kind and guards the dereferences after it.
    const auto* previewEvent = std::get_if<ResumeImportPreviewStreamEventApiModel>(&delta.value());
    ASSERT_NE(previewEvent, nullptr);
    EXPECT_EQ(previewEvent->id, u"12-0"_qs);
    EXPECT_EQ(previewEvent->preview,
              (ResumeImportPreviewApiModel{
                  .kind = ResumeImportPreviewKindApiModel::delta, .generation = 2, .sequence = 4, .delta = u" "_qs}));
}

} // namespace
} // namespace vantoro
