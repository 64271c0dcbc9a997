/*
 * Checks the resume import calls against a fake service: what each call sends, how replies and
 * failures are read, and which stream events get through. The describe() overloads turn models and
 * failures into short texts, and calling() wraps a call so that it yields such a text, which lets
 * calls with different result types share one table. Each case builds a fresh fixture and installs
 * its routes before the call, so the recorded requests belong to that case alone. Streams are
 * collected to their end, with values and errors kept apart.
 */
#include "api_test_fixture.h"
#include "data/services/api/api_error.h"
#include "data/services/api/resume_import_job_api.h"
#include "support/collected_stream.h"
#include "support/fake_resume_import_routes.h"
#include "support/printers.h"
#include "support/run_task.h"
#include "utils/invalid_argument_exception.h"
#include "utils/network_exception.h"

#include <gtest/gtest.h>

#include <functional>

namespace vantoro {
namespace {

using test::Collected;
using test::FakeResumeImportRoutes;
using test::RecordedRequest;
using test::runTask;
using test::ServiceReply;
using WireJson = nlohmann::ordered_json;

// A failure in a form a table can hold.
QString describe(const Failure& failure)
{
    // The business code is 0 for an error that comes from the HTTP status alone, as in "api
    // 404/0".
    if (const auto* api = dynamic_cast<const ApiError*>(failure.get()))
        return u"api %1/%2"_qs.arg(api->httpStatusCode()).arg(api->businessCode());
    if (const auto* format = dynamic_cast<const FormatException*>(failure.get()))
        return u"format: "_qs + format->message();
    if (dynamic_cast<const NetworkException*>(failure.get()))
        return u"network"_qs;
    // Only the argument's name is kept, which is enough to tell which precondition failed.
    if (const auto* argument = dynamic_cast<const InvalidArgumentException*>(failure.get()))
        return u"argument: "_qs + argument->name();
    return u"other: "_qs + failure->toString();
}

QString describe(const ResumeImportJobApiModel& job)
{
    // The quotes make blanks around a request id visible, as in ' pad '. The id "50%" comes
    // through whole because the quote after its percent sign does not form a place marker.
    return u"job %1 '%2' v%3"_qs.arg(job.jobId).arg(job.requestId).arg(job.version);
}

QString describe(const ResumeImportJobCreateApiModel& created)
{
    return u"created "_qs + describe(created.job);
}

QString describe(const ResumeImportJobListApiModel& list)
{
    QStringList jobs;
    for (const auto& job : list.jobs)
        jobs.append(describe(job));
    return u"list ["_qs + jobs.join(u", "_qs) + u']';
}

QString describe(const ResumeImportUploadTargetApiModel& target)
{
    // The first arg() fills %1 and %2 in one pass; each later one fills the lowest number left, so
    // the expiry goes to %3 and the size limit to %4.
    return u"target %1 %2 expires %3 max %4"_qs.arg(target.uploadRef, target.method)
        .arg(target.expiresAt)
        .arg(target.maxBytes);
}

// Picks the overload by the result's value type. The overloads for the models have to stay above
// this template, since functions of an unnamed namespace declared after it are not found when it
// is instantiated.
template<typename T>
QString describe(const Result<T>& result)
{
    return result.ok() ? describe(result.value()) : describe(result.failure());
}

using Call = std::function<QString(ResumeImportJobApi&)>;

// Hides the result type behind a text. Callers must name T, because it cannot be deduced from a
// lambda. The task is run to its end inside the returned function, so nothing is sent until a test
// invokes it.
template<typename T>
Call calling(std::function<QCoro::Task<Result<T>>(ResumeImportJobApi&)> call)
{
    return [call = std::move(call)](ResumeImportJobApi& api) { return describe(runTask(call(api))); };
}

Call getJob(qint64 jobId)
{
    return calling<ResumeImportJobApiModel>([jobId](ResumeImportJobApi& api) { return api.getJob(jobId); });
}

Call getJobByRequest(const QString& requestId)
{
    // The id is captured by value because the table runs this call after the parameter is gone.
    return calling<ResumeImportJobApiModel>(
        [requestId](ResumeImportJobApi& api) { return api.getJobByRequest(requestId); });
}

Call acknowledgeJob(qint64 jobId)
{
    return calling<ResumeImportJobApiModel>([jobId](ResumeImportJobApi& api) { return api.acknowledgeJob(jobId); });
}

Call listRecoverableJobs()
{
    return calling<ResumeImportJobListApiModel>([](ResumeImportJobApi& api) { return api.listRecoverableJobs(); });
}

Call createJob(const QString& requestId, const QString& uploadRef)
{
    return calling<ResumeImportJobCreateApiModel>(
        [=](ResumeImportJobApi& api) { return api.createJob(requestId, uploadRef); });
}

Call createUploadTarget()
{
    return calling<ResumeImportUploadTargetApiModel>([](ResumeImportJobApi& api) {
        // The three bytes give the "size": 3 of the expected body; this call sends the name, type
        // and size but not the content.
        return api.createUploadTarget(ResumeImportUploadFileApiModel{
            .name = u"cv.pdf"_qs, .contentType = u"application/pdf"_qs, .bytes = QByteArray(3, 'x')});
    });
}

// The resume import calls over a real service client and the fake's routes.
struct ImportApiFixture {
    // The members are built in order: service takes its client from api.
    test::ApiFixture api;
    ResumeImportJobApiImpl service{api.client};
    FakeResumeImportRoutes routes;

    ImportApiFixture()
    {
        // The routes already hold job 7 for "req-1", so the size is 1 at the first step and "a b"
        // gets id 1 + 7 = 8; the last one, "...", gets 14. The expected texts below use these ids,
        // so a new entry belongs at the end.
        for (const char* requestId : {"a b", "50%", "r?x#y", "简历", " pad ", "a+b", "..."})
            routes.jobs.push_back(FakeResumeImportRoutes::job(static_cast<qint64>(routes.jobs.size()) + 7, requestId));
    }

    // Kept apart from the constructor so that a test can change the routes first, as the event
    // stream test does with its events.
    void install() { routes.installOn(api.service); }
};

TEST(ResumeImportJobApiTest, EachCallSendsItsRequestWithTheTokenAndReadsTheReply)
{
    // A case without a body expects an empty one, and the target includes the query as it was
    // sent.
    struct Case {
        const char* name;
        Call call;
        const char* method;
        const char* target;
        std::optional<const char*> body;
        const char* expected;
    };
    // A request id travels as one percent-encoded path segment: "50%" becomes 50%25, "a+b" becomes
    // a%2B followed by b, and the two characters of "简历" take three UTF-8 bytes each, so six
    // escapes. Blanks at the ends are kept, and three dots are an ordinary segment. The list call
    // has to find all eight jobs in order.
    const std::vector<Case> cases{
        {"upload target", createUploadTarget(), "POST", "/api/resumes/import_uploads",
         R"({"name": "cv.pdf", "content_type": "application/pdf", "size": 3})",
         "target upload-ref-1 PUT expires 1765003600000 max 8388608"},
        {"create", createJob(u"req-9"_qs, u"upload-ref-1"_qs), "POST", "/api/resumes/import_jobs",
         R"({"request_id": "req-9", "upload_ref": "upload-ref-1"})", "created job 41 'req-9' v1"},
        {"job", getJob(7), "GET", "/api/resumes/import_jobs/7", std::nullopt, "job 7 'req-1' v1"},
        {"unknown job", getJob(99), "GET", "/api/resumes/import_jobs/99", std::nullopt, "api 404/0"},
        {"acknowledge", acknowledgeJob(8), "POST", "/api/resumes/import_jobs/8/acknowledge", std::nullopt,
         "job 8 'a b' v2"},
        {"list", listRecoverableJobs(), "GET", "/api/resumes/import_jobs?recoverable=true&limit=20", std::nullopt,
         "list [job 7 'req-1' v1, job 8 'a b' v1, job 9 '50%' v1, job 10 'r?x#y' v1, job 11 '简历' v1, "
         "job 12 ' pad ' v1, job 13 'a+b' v1, job 14 '...' v1]"},
        {"by request", getJobByRequest(u"req-1"_qs), "GET", "/api/resumes/import_jobs/by_request/req-1", std::nullopt,
         "job 7 'req-1' v1"},
        {"by request with a blank", getJobByRequest(u"a b"_qs), "GET", "/api/resumes/import_jobs/by_request/a%20b",
         std::nullopt, "job 8 'a b' v1"},
        {"by request with a percent", getJobByRequest(u"50%"_qs), "GET", "/api/resumes/import_jobs/by_request/50%25",
         std::nullopt, "job 9 '50%' v1"},
        {"by request with query marks", getJobByRequest(u"r?x#y"_qs), "GET",
         "/api/resumes/import_jobs/by_request/r%3Fx%23y", std::nullopt, "job 10 'r?x#y' v1"},
        {"by request outside ASCII", getJobByRequest(u"简历"_qs), "GET",
         "/api/resumes/import_jobs/by_request/%E7%AE%80%E5%8E%86", std::nullopt, "job 11 '简历' v1"},
        {"by request padded", getJobByRequest(u" pad "_qs), "GET", "/api/resumes/import_jobs/by_request/%20pad%20",
         std::nullopt, "job 12 ' pad ' v1"},
        {"by request with a plus", getJobByRequest(u"a+b"_qs), "GET", "/api/resumes/import_jobs/by_request/a%2Bb",
         std::nullopt, "job 13 'a+b' v1"},
        {"by request of three dots", getJobByRequest(u"..."_qs), "GET", "/api/resumes/import_jobs/by_request/...",
         std::nullopt, "job 14 '...' v1"},
    };
    for (const Case& c : cases) {
        ImportApiFixture f;
        f.install();
        EXPECT_EQ(c.call(f.service).toStdString(), c.expected) << c.name;

        const auto sent = f.api.service.requests().all();
        ASSERT_EQ(sent.size(), 1U) << c.name;
        EXPECT_EQ(sent[0].method, c.method) << c.name;
        EXPECT_EQ(sent[0].target, c.target) << c.name;
        EXPECT_EQ(sent[0].header("authorization"), "Bearer tok-123") << c.name;
        // Both sides are parsed, so the blanks in the expected text do not matter.
        if (c.body)
            EXPECT_EQ(WireJson::parse(sent[0].body), WireJson::parse(*c.body)) << c.name;
        else
            EXPECT_EQ(sent[0].body, "") << c.name;
    }
}

// An empty id, or one with a slash, would change the number of path segments, and "." and ".." are
// dot segments that URL resolution removes. Such an id would address another route, so the call
// fails before a request is made.
TEST(ResumeImportJobApiTest, ARequestIdThatIsNotOnePathSegmentIsRefusedUnsent)
{
    for (const QString& requestId : {u""_qs, u"/"_qs, u"a/b"_qs, u"req-1/"_qs, u"."_qs, u".."_qs}) {
        ImportApiFixture f;
        f.install();
        EXPECT_EQ(getJobByRequest(requestId)(f.service), u"format: invalid resume import request id"_qs)
            << requestId.toStdString();
        EXPECT_EQ(f.api.service.requests().size(), 0U) << requestId.toStdString();
    }
}

// Runs each of the nine replies against each of the six calls, 54 fixtures in all, so that a call
// reading its reply in its own way would stand out.
TEST(ResumeImportJobApiTest, FailedAndMalformedRepliesReachTheCallerAsErrors)
{
    struct Reply {
        const char* name;
        ServiceReply reply;
        // "%1": the reply model's name in its object rule; a final "*": any ending.
        QString expected;
        // The session hooks expected to run, in order. Only the 401 reply names any: logout, then
        // login.
        QStringList hooks{};
    };
    // Sets status and body directly, for replies that have no well-formed envelope.
    const auto raw = [](int status, std::string body) {
        ServiceReply reply;
        reply.status = status;
        reply.body = std::move(body);
        return reply;
    };
    ServiceReply html = raw(200, "<html>maintenance</html>");
    html.contentType = "text/html";
    // The body stops in the middle of the JSON and the connection is aborted. This must read as a
    // network failure and not as bad JSON.
    ServiceReply cut = raw(200, R"({"code":0,"data":{"job_id")");
    cut.ending = ServiceReply::Ending::Abort;
    // For a status other than 200 the body's code is ignored: the 500 reply carries code 7 and
    // still reads "api 500/0". With status 200 the business code decides, so 4001 is reported. A
    // successful reply whose data is null, missing or a text breaks the rule that the model must
    // be an object.
    const std::vector<Reply> replies{
        {"server error", raw(500, R"({"code":7,"msg":"busy"})"), u"api 500/0"_qs},
        {"business failure", ServiceReply::envelope(nullptr, 4001, "quota"), u"api 200/4001"_qs},
        {"expired session", raw(401, R"({"code":401})"), u"api 401/0"_qs, {u"logout"_qs, u"login"_qs}},
        {"redirect", raw(302, ""), u"api 302/0"_qs},
        {"data null", ServiceReply::envelope(nullptr), u"format: %1 must be an object"_qs},
        {"data missing", raw(200, R"({"code":0,"msg":"ok"})"), u"format: %1 must be an object"_qs},
        {"data a text", ServiceReply::envelope("job"), u"format: %1 must be an object"_qs},
        {"not JSON", html, u"format: *"_qs},
        {"cut body", cut, u"network"_qs},
    };
    struct Route {
        const char* method;
        const char* path;
        Call call;
        const char* model;
    };
    // The paths are given decoded and without a query, so the route for "a b" also matches the
    // a%20b that is sent. The last column is the name that the object rule puts into its message.
    const std::vector<Route> routes{
        {"POST", "/api/resumes/import_uploads", createUploadTarget(), "resume import upload target"},
        {"POST", "/api/resumes/import_jobs", createJob(u"req-9"_qs, u"ref"_qs), "resume import create response"},
        {"GET", "/api/resumes/import_jobs/7", getJob(7), "resume import job"},
        {"GET", "/api/resumes/import_jobs/by_request/a b", getJobByRequest(u"a b"_qs), "resume import job"},
        {"GET", "/api/resumes/import_jobs", listRecoverableJobs(), "resume import job list"},
        {"POST", "/api/resumes/import_jobs/7/acknowledge", acknowledgeJob(7), "resume import job"},
    };
    for (const Reply& r : replies) {
        for (const Route& route : routes) {
            ImportApiFixture f;
            f.install();
            // The queued reply answers the call in place of the route that install() set up for
            // the same path.
            f.api.service.enqueue(route.method, route.path, r.reply);
            // Only a text with a marker goes through arg(), which otherwise prints a warning about
            // a missing marker.
            const QString expected
                = r.expected.contains(u"%1"_qs) ? r.expected.arg(QString::fromLatin1(route.model)) : r.expected;
            const QString outcome = route.call(f.service);
            // The message for a reply that is not JSON is left open after its prefix; chopped(1)
            // takes off the star.
            if (expected.endsWith(u'*'))
                EXPECT_TRUE(outcome.startsWith(expected.chopped(1)))
                    << r.name << " on " << route.path << ": " << outcome.toStdString();
            else
                EXPECT_EQ(outcome, expected) << r.name << " on " << route.path;
            EXPECT_EQ(f.api.hooks, r.hooks) << r.name << " on " << route.path;
            // One request means that the call neither tries again after a failure nor follows the
            // redirect.
            EXPECT_EQ(f.api.service.requests().size(), 1U) << r.name << " on " << route.path;
        }
    }
}

// Of six events, the ping and the "message" are ignored, job 7 and the preview with id "12-1" are
// delivered, and two are reported as errors: the preview with id "12" and the job with id 8 on the
// stream of job 7. The second error arrives after the first, so a bad event does not end the
// stream.
TEST(ResumeImportJobApiTest, TheEventStreamKeepsJobAndPreviewEventsAndReportsBadOnes)
{
    ImportApiFixture f;
    const auto preview = WireJson{{"kind", "delta"}, {"generation", 1}, {"sequence", 1}, {"delta", "张三"}};
    f.routes.events = {
        FakeResumeImportRoutes::event("ping", WireJson::object()),
        FakeResumeImportRoutes::event("job", FakeResumeImportRoutes::job(7, "req-1")),
        FakeResumeImportRoutes::event("preview", preview, "12-1"),
        FakeResumeImportRoutes::event("preview", preview, "12"),
        FakeResumeImportRoutes::event("job", FakeResumeImportRoutes::job(8, "a b")),
        FakeResumeImportRoutes::event("message", FakeResumeImportRoutes::job(7, "req-1")),
    };
    f.install();
    Collected<ResumeImportStreamEventApiModel> events(f.service.streamJobEvents(7, u"12-0"_qs).stream);
    ASSERT_TRUE(events.waitUntilDone());

    ASSERT_EQ(events.values.size(), 2U);
    // get_if gives null when the event holds the other alternative, which the assertion turns into
    // a clean stop.
    const auto* job = std::get_if<ResumeImportJobStreamEventApiModel>(&events.values[0]);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(describe(job->job), u"job 7 'req-1' v1"_qs);
    const auto* delta = std::get_if<ResumeImportPreviewStreamEventApiModel>(&events.values[1]);
    ASSERT_NE(delta, nullptr);
    EXPECT_EQ(delta->id, u"12-1"_qs);
    EXPECT_EQ(delta->preview.delta, u"张三"_qs);
    ASSERT_EQ(events.errors.size(), 2U);
    EXPECT_EQ(describe(events.errors[0]), u"format: preview event must include a valid id"_qs);
    EXPECT_EQ(describe(events.errors[1]), u"format: resume import stream returned wrong job"_qs);

    const auto sent = f.api.service.requests().all();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].target, "/api/resumes/import_jobs/7/events");
    // The position to go on from travels in this header; the target above has no query.
    EXPECT_EQ(sent[0].header("last-event-id"), "12-0");
    EXPECT_EQ(sent[0].header("authorization"), "Bearer tok-123");
}

// Bad arguments are reported through the stream itself, as one error followed by its end, so a
// listener needs no second way of handling them.
TEST(ResumeImportJobApiTest, BadStreamArgumentsEndTheStreamWithoutSending)
{
    struct Case {
        qint64 jobId;
        std::optional<QString> lastEventId;
        const char* expected;
    };
    // The job id has to be positive, and -3 is refused even with a well-formed event id. An event
    // id needs both parts, so "12" fails, and an empty text is not taken for no id. The case with
    // a line break matters because "$" in a Qt regular expression also matches just before a final
    // line break.
    const std::vector<Case> cases{
        {0, std::nullopt, "argument: jobId"},
        {-3, u"1-1"_qs, "argument: jobId"},
        {7, u"12"_qs, "format: invalid resume import Last-Event-ID"},
        {7, u"1-1\n"_qs, "format: invalid resume import Last-Event-ID"},
        {7, u""_qs, "format: invalid resume import Last-Event-ID"},
    };
    for (const Case& c : cases) {
        ImportApiFixture f;
        f.install();
        Collected<ResumeImportStreamEventApiModel> events(f.service.streamJobEvents(c.jobId, c.lastEventId).stream);
        const std::string name = std::to_string(c.jobId) + " after " + c.lastEventId.value_or(u"none"_qs).toStdString();
        ASSERT_TRUE(events.waitUntilDone()) << name;
        EXPECT_TRUE(events.values.empty()) << name;
        ASSERT_EQ(events.errors.size(), 1U) << name;
        EXPECT_EQ(describe(events.errors[0]).toStdString(), c.expected) << name;
        EXPECT_EQ(f.api.service.requests().size(), 0U) << name;
    }
}

} // namespace
} // namespace vantoro
