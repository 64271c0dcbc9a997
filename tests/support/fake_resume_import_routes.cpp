/*
 * Turns a set of job and upload settings into scripted answers on a FakeService. installOn copies
 * the fields into the route handlers, so they must be set before that call; a later change does
 * not reach the handlers. Each handler works on its own copies, so it needs no lock. Nothing
 * carries over from one request to the next: a create or an acknowledgement leaves the held jobs
 * as they were.
 */
#include "support/fake_resume_import_routes.h"

#include <regex>

namespace vantoro::test {

namespace {

using Json = nlohmann::ordered_json;

// storageUrlOn writes the same number into its query; keep the two equal so that the upload target
// and its URL agree.
constexpr qint64 kExpiresAtSeconds = 1'765'003'600;

ServiceReply missing()
{
    ServiceReply reply;
    reply.status = 404;
    reply.body = R"({"code":404,"msg":"no such import job"})";
    return reply;
}

// The first capture of `pattern` in the request's decoded path.
std::string captured(const RecordedRequest& request, const std::regex& pattern)
{
    // The routes below match the same pattern, without the group, before this runs, so a match is
    // certain there; otherwise match[1] would give an empty string. The match points into
    // request.path, and str() makes the copy that may leave.
    std::smatch match;
    std::regex_match(request.path, match, pattern);
    return match[1].str();
}

} // namespace

Json FakeResumeImportRoutes::job(qint64 jobId, const std::string& requestId)
{
    return {{"job_id", jobId},       {"request_id", requestId}, {"status", "queued"}, {"version", 1},
            {"poll_after_ms", 1500}, {"created_at", 1'000},     {"updated_at", 1'000}};
}

std::string FakeResumeImportRoutes::event(const std::string& name, const Json& data, const std::string& id)
{
    // dump writes one line and escapes line breaks inside strings, so the payload fits a single
    // data field, and the empty line closes the event. A name of done, data {"n":1} and id 5 give
    // three lines: event: done, id: 5, data: {"n":1}.
    std::string text = "event: " + name + "\n";
    if (!id.empty())
        text += "id: " + id + "\n";
    return text + "data: " + data.dump() + "\n\n";
}

QUrl FakeResumeImportRoutes::storageUrlOn(const FakeService& service)
{
    QUrl url = service.baseUrl();
    url.setPath(QString::fromLatin1(kStoragePath));
    url.setQuery(u"X-Signature=abc%2Fdef&expires=1765003600"_qs);
    return url;
}

void FakeResumeImportRoutes::installOn(FakeService& service) const
{
    const std::string jobsPath = kJobsPath;
    // Ids are compared as text: 7 finds job 7, 007 finds none, and a digit run too long for qint64
    // is simply unknown instead of overflowing. The result is a copy the caller may change.
    const auto byId = [known = this->jobs](const std::string& id) -> std::optional<Json> {
        for (const Json& job : known) {
            if (std::to_string(job.at("job_id").get<qint64>()) == id)
                return job;
        }
        return std::nullopt;
    };

    // The service has its port once it is constructed, so the upload URL can be fixed here. The
    // headers start as an empty object, which keeps them {} instead of null when uploadHeaders is
    // empty.
    Json target = {{"upload_ref", "upload-ref-1"},
                   {"upload_url", storageUrlOn(service).toString(QUrl::FullyEncoded).toStdString()},
                   {"method", uploadMethod},
                   {"headers", Json::object()},
                   {"expires_at", kExpiresAtSeconds},
                   {"max_bytes", uploadMaxBytes}};
    for (const auto& [name, value] : uploadHeaders)
        target["headers"][name] = value;
    service.route("POST", kUploadsPath, ServiceReply::envelope(std::move(target)));

    ServiceReply stored;
    stored.status = storageStatus;
    stored.contentType = "text/plain";
    stored.body = "stored";
    // Storage answers both methods, so uploadMethod can switch between them without a change here.
    for (const char* method : {"PUT", "POST"})
        service.route(method, kStoragePath, stored);

    service.respond("GET", jobsPath, [known = this->jobs](const RecordedRequest&) {
        return ServiceReply::envelope({{"jobs", known}, {"next_cursor", nullptr}});
    });
    service.respond("POST", jobsPath, [id = createdJobId](const RecordedRequest& request) {
        // With exceptions off, a body that is not JSON gives a discarded value, which is no
        // object, so the created job gets an empty request id.
        const Json body = Json::parse(request.body, nullptr, false);
        const std::string requestId = body.is_object() ? body.value("request_id", std::string()) : std::string();
        // The new job does not join the held ones: with the default fields, a later GET for job 41
        // answers 404.
        Json created = job(id, requestId);
        created["accepted"] = true;
        return ServiceReply::envelope(std::move(created));
    });

    // The id may contain slashes, since .+ spans them. Patterns pile up on a service, so after a
    // second install these first ones would still answer.
    const std::regex byRequest(jobsPath + "/by_request/(.+)");
    service.respondMatching("GET", jobsPath + "/by_request/.+",
                            [known = this->jobs, byRequest](const RecordedRequest& request) {
                                const std::string requestId = captured(request, byRequest);
                                for (const Json& job : known) {
                                    if (job.at("request_id") == requestId)
                                        return ServiceReply::envelope(job);
                                }
                                return missing();
                            });
    const std::regex oneJob(jobsPath + "/([0-9]+)");
    service.respondMatching("GET", jobsPath + "/[0-9]+", [byId, oneJob](const RecordedRequest& request) {
        const auto job = byId(captured(request, oneJob));
        return job ? ServiceReply::envelope(*job) : missing();
    });
    const std::regex acknowledged(jobsPath + "/([0-9]+)/acknowledge");
    service.respondMatching("POST", jobsPath + "/[0-9]+/acknowledge",
                            [byId, acknowledged](const RecordedRequest& request) {
                                // This is a copy, so a job held at version 1 answers 2 to each
                                // acknowledgement, however many come.
                                auto job = byId(captured(request, acknowledged));
                                if (!job)
                                    return missing();
                                (*job)["version"] = job->at("version").get<qint64>() + 1;
                                return ServiceReply::envelope(std::move(*job));
                            });
    const std::regex streamed(jobsPath + "/([0-9]+)/events");
    service.respondMatching("GET", jobsPath + "/[0-9]+/events",
                            [byId, streamed, events = events](const RecordedRequest& request) {
                                return byId(captured(request, streamed)) ? ServiceReply::events(events) : missing();
                            });
}

} // namespace vantoro::test
