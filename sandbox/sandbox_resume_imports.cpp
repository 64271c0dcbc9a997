/*
 * Plays the server side of resume import: a client reserves an upload, sends the bytes to the
 * signed storage, creates a job from them, then follows it by polling or through an event stream.
 * No worker advances a job. Its outcome and timetable are fixed when it is made, and each reply
 * derives the state from the ticks elapsed since. The resume of a successful job goes into the
 * store at once but stays hidden until the job's end. One mutex guards uploads and jobs, and log
 * lines are sent after it is released.
 */
#include "sandbox_resume_imports.h"

#include "account_guard.h"
#include "sandbox_resume_documents.h"
#include "sandbox_resume_store.h"
#include "signed_storage.h"
#include "support/fake_resume_import_routes.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <regex>

namespace vantoro::sandbox {

namespace {

using Json = nlohmann::ordered_json;
using Routes = test::FakeResumeImportRoutes;

const std::string kJobsPath = Routes::kJobsPath;
const std::string kByRequestPrefix = kJobsPath + "/by_request/";
constexpr qint64 kTargetLifetimeSeconds = 15 * 60;
constexpr qint64 kDuplicateRequestCode = 402009;
constexpr std::size_t kCutAfterRunningTicks = 5;

bool named(const std::string& lowerName, const char* word)
{
    return lowerName.find(word) != std::string::npos;
}

// Judges by the leading bytes, not the file name: the PDF header, or the ZIP signature a DOCX
// begins with. Any ZIP therefore passes, while plain text named cv.pdf does not.
bool readableResume(const std::string& bytes)
{
    return bytes.starts_with("%PDF-") || bytes.starts_with(std::string("PK\x03\x04", 4));
}

// `text` in `count` pieces of about the same size, never splitting a UTF-8 sequence.
std::vector<std::string> slices(const std::string& text, std::size_t count)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= count; ++i) {
        // Each cut is computed from the whole length, so rounding does not pile up: 10 ASCII bytes
        // in 3 pieces end at 3, 6 and 10. The last piece takes whatever remains.
        std::size_t end = i == count ? text.size() : text.size() * i / count;
        // Bytes of the form 10xxxxxx continue a character, so the cut moves forward to the next
        // character's start. With very short text some pieces can be empty, but there are still
        // `count` of them.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

std::string lowered(std::string text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes of a UTF-8 name can be where char is signed.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::optional<std::string> textMember(const Json& body, const char* key)
{
    // The object test comes first because a body that failed to parse arrives here as a discarded
    // value, and the const operator[] needs a key that exists.
    if (!body.is_object() || !body.contains(key) || !body[key].is_string())
        return std::nullopt;
    return body[key].get<std::string>();
}

} // namespace

SandboxResumeImports::SandboxResumeImports(std::string token, SignedStorage& storage, SandboxResumeStore& resumes,
                                           std::chrono::milliseconds tick, Log log)
    : m_token(std::move(token))
    , m_storage(storage)
    , m_resumes(resumes)
    , m_tick(tick)
    , m_log(std::move(log))
{
    // The timer runs only when there is a log to write to. Its interval is at least 100 ms, so a
    // very short tick does not make the log check run at the same rate.
    if (m_log) {
        m_logPace.setInterval(std::max(m_tick, std::chrono::milliseconds(100)));
        connect(&m_logPace, &QTimer::timeout, this, &SandboxResumeImports::logChanges);
        m_logPace.start();
    }
}

void SandboxResumeImports::installOn(test::FakeService& service)
{
    // Turns a member function into a handler that runs behind the token check. The handlers
    // capture `this`, so this object must outlive the service's use of them.
    const auto guarded = [this](test::ServiceReply (SandboxResumeImports::*call)(const test::RecordedRequest&)) {
        return requireToken(m_token,
                            [this, call](const test::RecordedRequest& request) { return (this->*call)(request); });
    };
    service.respond("POST", Routes::kUploadsPath, guarded(&SandboxResumeImports::reserveUpload));
    service.respond("POST", kJobsPath, guarded(&SandboxResumeImports::create));
    service.respond("GET", kJobsPath, guarded(&SandboxResumeImports::recoverable));
    service.respondMatching("GET", kByRequestPrefix + ".+", guarded(&SandboxResumeImports::byRequest));
    service.respondMatching("GET", kJobsPath + "/[0-9]+", guarded(&SandboxResumeImports::byId));
    service.respondMatching("POST", kJobsPath + "/[0-9]+/acknowledge", guarded(&SandboxResumeImports::acknowledge));
    service.respondMatching("GET", kJobsPath + "/[0-9]+/events", guarded(&SandboxResumeImports::events));
}

test::ServiceReply SandboxResumeImports::reserveUpload(const test::RecordedRequest& request)
{
    // The last argument turns exceptions off, so malformed JSON becomes a discarded value and ends
    // in the 400 below.
    const Json body = Json::parse(request.body, nullptr, false);
    const auto name = textMember(body, "name");
    const auto contentType = textMember(body, "content_type");
    // The order matters: a name was found only if the body is an object, so body["size"] is not
    // reached for any other kind of value.
    if (!name || name->empty() || !contentType || !body.contains("size") || !body["size"].is_number_integer())
        return failure(400, "send the file's name, content type and size");
    const auto size = body["size"].get<qint64>();
    if (size < 1 || size > kMaxBytes)
        return failure(400, "a resume file holds 1 byte to 8 MiB");

    const std::lock_guard lock(m_mutex);
    // The reference and the storage key share one number, and only the next line advances it: the
    // first upload is "upload-1" with key "resume-import/1".
    const std::string reference = "upload-" + std::to_string(m_nextUpload);
    const std::string key = "resume-import/" + std::to_string(m_nextUpload++);
    const SignedStorage::Reservation target = m_storage.reserve(key, *contentType, size, kMaxBytes);
    // The create request carries only the reference, so the storage key and the file name, which
    // steers the job's outcome, are remembered here.
    m_uploads[reference] = {.storageKey = key, .fileName = *name, .lostOnce = false};

    // Starts as an object so that a target without headers is sent as {} rather than null.
    Json headers = Json::object();
    for (const auto& [header, value] : target.headers)
        headers[header] = value;
    return test::ServiceReply::envelope({
        {"upload_ref", reference},
        {"upload_url", target.url.toString(QUrl::FullyEncoded).toStdString()},
        {"method", target.method},
        {"headers", std::move(headers)},
        {"expires_at", QDateTime::currentSecsSinceEpoch() + kTargetLifetimeSeconds},
        {"max_bytes", target.maxBytes},
    });
}

test::ServiceReply SandboxResumeImports::create(const test::RecordedRequest& request)
{
    const Json body = Json::parse(request.body, nullptr, false);
    const auto requestId = textMember(body, "request_id");
    const auto reference = textMember(body, "upload_ref");
    if (!requestId || requestId->empty() || !reference)
        return failure(400, "send request_id and upload_ref");

    std::string lost;
    test::ServiceReply reply;
    {
        const std::lock_guard lock(m_mutex);
        // Checked under the same lock that makes the job, so two simultaneous creates with one
        // request id cannot both succeed. A client that lost the first answer gets this code and
        // can find its job through by_request.
        if (std::ranges::any_of(m_jobs, [&](const Job& job) { return job.requestId == *requestId; }))
            return test::ServiceReply::envelope(nullptr, kDuplicateRequestCode, "this import request was already made");
        const auto upload = m_uploads.find(*reference);
        // An unknown reference and an upload still on its way both end up without bytes and get
        // the same answer. A refusal here or below makes no job, so the request id stays free for
        // another try.
        const std::optional<std::string> bytes
            = upload == m_uploads.end() ? std::nullopt : m_storage.received(upload->second.storageKey);
        if (!bytes)
            return failure(400, "the upload has not arrived");
        const std::string name = lowered(upload->second.fileName);
        if (named(name, "reject"))
            return failure(422, "这份文件暂时不能导入");

        Job& job = makeJob(*requestId, upload->second, *bytes);
        // The mark sits on the upload, not the job, so a later create with a new request id for
        // the same upload is answered normally.
        if (named(name, "lost") && !upload->second.lostOnce) {
            upload->second.lostOnce = true;
            reply = failure(503, "service unavailable");
            lost = "resume import job " + std::to_string(job.id) + " (" + job.fileName
                + ") made, its create answered 503";
        } else {
            // Tick 0 is before any job's running tick, so the answer says "queued" however long
            // the create took.
            Json made = jobJson(job, 0);
            made["accepted"] = true;
            reply = test::ServiceReply::envelope(std::move(made));
        }
    }
    // Called outside the lock, so a slow log does not hold up other requests.
    if (m_log && !lost.empty())
        m_log(QString::fromStdString(lost));
    return reply;
}

// Decides the job's whole course up front. The caller must hold the lock, and the returned
// reference is valid only until another job is added, as the vector may then reallocate.
SandboxResumeImports::Job& SandboxResumeImports::makeJob(const std::string& requestId, const Upload& upload,
                                                         const std::string& bytes)
{
    const std::string name = lowered(upload.fileName);
    Job job;
    // Jobs are not removed from the vector, so its size plus one is a fresh id, starting at 1.
    job.id = static_cast<qint64>(m_jobs.size()) + 1;
    job.requestId = requestId;
    job.fileName = upload.fileName;
    // The content is judged before the name, so an unreadable file whose name contains "fail"
    // still ends as unreadable.
    job.outcome = !readableResume(bytes) ? Outcome::unreadable
        : named(name, "fail")            ? Outcome::fails
                                         : Outcome::succeeds;
    // The steady clock measures progress, so changing the system time cannot move a job back or
    // forth. The wall clock time next to it is only for the timestamps in replies.
    job.created = Clock::now();
    job.createdAtMs = QDateTime::currentMSecsSinceEpoch();
    job.runningFrom = named(name, "slow") ? kSlowQueuedTicks : kQueuedTicks;
    // With the usual 4 queued ticks, a success ends at 4 + 16 = 20, a failure at 4 + 8 = 12 and an
    // unreadable file at 4 + 1 = 5. A slow success ends at 40 + 16 = 56.
    const int runningTicks = job.outcome == Outcome::succeeds ? kRunningTicks
        : job.outcome == Outcome::fails                       ? kRunningTicks / 2
                                                              : 1;
    job.endsAt = job.runningFrom + runningTicks;
    job.cutStreamOnce = named(name, "flaky");

    const Json document = sandboxResumeDocument(static_cast<int>(job.id), "");
    // The first running tick sends a reset without text, which leaves 15 of the 16 ticks for
    // slices. A failing job stops after the reset and 7 slices.
    job.previewSlices = slices("```json\n" + document.dump(2) + "\n```", kRunningTicks - 1);
    if (job.outcome == Outcome::succeeds) {
        // Drops only the last extension: "cv.final.pdf" gives "cv.final". A name such as ".pdf"
        // leaves nothing, so the full name is used instead.
        const QString title = QFileInfo(QString::fromStdString(upload.fileName)).completeBaseName();
        // The id is assigned now, but the record becomes visible only when the job ends. The store
        // takes its own lock while this class holds its mutex, so the store must not call back
        // into this class.
        job.resumeId = m_resumes.add(title.isEmpty() ? upload.fileName : title.toStdString(), document,
                                     job.created + job.endsAt * m_tick);
    }
    m_jobs.push_back(std::move(job));
    return m_jobs.back();
}

test::ServiceReply SandboxResumeImports::recoverable(const test::RecordedRequest& request)
{
    int limit = 20;
    for (const auto& [key, value] : request.query()) {
        // Text that is not a number converts to 0 and is clamped to 1, and 500 becomes 100.
        if (key == u"limit")
            limit = std::clamp(value.toInt(), 1, 100);
    }
    const std::lock_guard lock(m_mutex);
    Json jobs = Json::array();
    // Walks from the newest job back. The limit counts only jobs that are listed, so acknowledged
    // ones do not use it up.
    for (auto job = m_jobs.rbegin(); job != m_jobs.rend() && static_cast<int>(jobs.size()) < limit; ++job) {
        if (job->acknowledgements == 0)
            jobs.push_back(jobJson(*job, tickOf(*job)));
    }
    return test::ServiceReply::envelope({{"jobs", std::move(jobs)}, {"next_cursor", nullptr}});
}

test::ServiceReply SandboxResumeImports::byRequest(const test::RecordedRequest& request)
{
    const std::string requestId = request.path.substr(kByRequestPrefix.size());
    const std::lock_guard lock(m_mutex);
    const auto job = std::ranges::find_if(m_jobs, [&](const Job& kept) { return kept.requestId == requestId; });
    return job == m_jobs.end() ? failure(404, "no job for this request")
                               : test::ServiceReply::envelope(jobJson(*job, tickOf(*job)));
}

test::ServiceReply SandboxResumeImports::byId(const test::RecordedRequest& request)
{
    const std::lock_guard lock(m_mutex);
    const Job* job = jobWithId(request.path, "");
    return job ? test::ServiceReply::envelope(jobJson(*job, tickOf(*job))) : failure(404, "no such import job");
}

test::ServiceReply SandboxResumeImports::acknowledge(const test::RecordedRequest& request)
{
    const std::lock_guard lock(m_mutex);
    Job* job = jobWithId(request.path, "/acknowledge");
    if (!job)
        return failure(404, "no such import job");
    // One acknowledgement takes the job off the recoverable list, though it can still be read by
    // id or request. Each further one still raises the version.
    ++job->acknowledgements;
    return test::ServiceReply::envelope(jobJson(*job, tickOf(*job)));
}

test::ServiceReply SandboxResumeImports::events(const test::RecordedRequest& request)
{
    static const std::regex previewId("1-([0-9]{1,9})");
    // Minus one means nothing was seen, so even sequence 0 is sent. An id of "1-3" resumes at 4,
    // and any id of another form replays from the start. At most nine digits are accepted, which
    // keeps stoi within int.
    int afterSequence = -1;
    std::smatch match;
    const std::string lastEventId = request.header("last-event-id").value_or(std::string());
    if (std::regex_match(lastEventId, match, previewId))
        afterSequence = std::stoi(match[1].str());

    const std::lock_guard lock(m_mutex);
    Job* job = jobWithId(request.path, "/events");
    if (!job)
        return failure(404, "no such import job");
    const int now = tickOf(*job);
    // What happened so far, in the order it happened, then one piece a tick until the job ends.
    std::string previews;
    // Stops before endsAt because that tick carries only a job event. Past job events are dropped,
    // as the single current state below stands for them.
    for (int tick = job->runningFrom; tick <= std::min(now, job->endsAt - 1); ++tick) {
        for (const std::string& event : eventsAt(*job, tick, afterSequence)) {
            if (event.starts_with("event: preview"))
                previews += event;
        }
    }
    const std::string state = Routes::event("job", jobJson(*job, now));
    // For an ended job the final state comes last, after the text that led to it. Otherwise the
    // state comes first, so a client learns that the job is running before it gets previews.
    std::string caughtUp = now >= job->endsAt ? previews + state : state + previews;
    std::vector<std::string> chunks;
    // Future events are rendered now, one chunk per remaining tick. A tick without events still
    // sends a stream comment, which clients ignore, because leaving it out would make later events
    // arrive early.
    for (int tick = now + 1; tick <= job->endsAt; ++tick) {
        std::string piece;
        for (const std::string& event : eventsAt(*job, tick, afterSequence))
            piece += event;
        chunks.push_back(piece.empty() ? std::string(": tick\n\n") : piece);
    }
    test::ServiceReply reply = test::ServiceReply::events(std::move(chunks));
    reply.body = std::move(caughtUp);
    reply.chunkPause = m_tick;
    if (job->cutStreamOnce && !reply.chunks.empty()) {
        job->cutStreamOnce = false;
        // Opened at tick 0 with running from 4, the stream keeps 4 + 5 = 9 chunks, so the last
        // preview sent is sequence 5. Opened at tick 10 it keeps 1 + 5 = 6. The flag is already
        // cleared, so a reconnect runs to the end.
        const auto untilCut = static_cast<std::size_t>(std::max(1, job->runningFrom - now)) + kCutAfterRunningTicks;
        reply.chunks.resize(std::min(reply.chunks.size(), untilCut));
        reply.ending = test::ServiceReply::Ending::Abort;
    }
    return reply;
}

int SandboxResumeImports::tickOf(const Job& job) const
{
    // Rounds down to whole ticks, so 1.9 ticks count as 1. The tick length must be above zero,
    // since it is the divisor.
    return static_cast<int>((Clock::now() - job.created) / m_tick);
}

// Describes the job as of the given tick, not the present, which lets the event stream write
// future states in advance.
Json SandboxResumeImports::jobJson(const Job& job, int tick) const
{
    const bool started = tick >= job.runningFrom;
    const bool ended = tick >= job.endsAt;
    // The update time is when the state began, not when it was asked for, so repeated polls agree.
    // With a 500 ms tick, a job running from tick 4 reports its creation time plus 2000 ms.
    const int changedAt = ended ? job.endsAt : started ? job.runningFrom : 0;
    const qint64 changedAtMs = job.createdAtMs + changedAt * m_tick.count();
    std::string status = "queued";
    if (ended)
        status = job.outcome == Outcome::succeeds ? "succeeded" : "failed";
    else if (started)
        status = "running";

    Json json = {{"job_id", job.id},
                 {"request_id", job.requestId},
                 {"status", status},
                 {"version", 1 + int(started) + int(ended) + job.acknowledgements},
                 {"poll_after_ms", std::max<qint64>(1, 3 * m_tick.count())},
                 {"created_at", job.createdAtMs},
                 {"updated_at", changedAtMs}};
    if (ended)
        json["finished_at"] = changedAtMs;
    // The id has existed since the job was made but is held back until the record can be read from
    // the store.
    if (ended && job.outcome == Outcome::succeeds)
        json["resume_id"] = job.resumeId;
    if (ended && job.outcome == Outcome::fails)
        json["error"] = {{"code", "parse_failed"},
                         {"message", "没能从这份文件中读出简历内容，请换一份文件再试"},
                         {"retryable", true}};
    if (ended && job.outcome == Outcome::unreadable)
        json["error"]
            = {{"code", "unsupported_file"}, {"message", "只能导入 PDF 或 DOCX 格式的简历"}, {"retryable", false}};
    return json;
}

std::vector<std::string> SandboxResumeImports::eventsAt(const Job& job, int tick, int afterSequence) const
{
    std::vector<std::string> events;
    // A job runs for at least one tick, so these are two different ticks and each gives one job
    // event.
    if (tick == job.runningFrom || tick == job.endsAt)
        events.push_back(Routes::event("job", jobJson(job, tick)));
    if (job.outcome == Outcome::unreadable || tick < job.runningFrom || tick >= job.endsAt)
        return events;
    // Sequence 0 is the reset and sequence n carries slice n - 1: three ticks after the start, the
    // event holds previewSlices[2].
    const int sequence = tick - job.runningFrom;
    if (sequence <= afterSequence || sequence > static_cast<int>(job.previewSlices.size()))
        return events;
    Json preview = {{"kind", sequence == 0 ? "reset" : "delta"}, {"generation", 1}, {"sequence", sequence}};
    if (sequence > 0)
        preview["delta"] = job.previewSlices.at(static_cast<std::size_t>(sequence - 1));
    // The id must match the pattern in events, which reads it back from Last-Event-ID to resume.
    events.push_back(Routes::event("preview", preview, "1-" + std::to_string(sequence)));
    return events;
}

// Null for a missing suffix, an id that cannot be read or an unknown job. The pointer is valid
// only under the lock, until a job is added.
SandboxResumeImports::Job* SandboxResumeImports::jobWithId(const std::string& path, const std::string& suffix)
{
    if (!path.ends_with(suffix))
        return nullptr;
    const auto id = idAfter(path.substr(0, path.size() - suffix.size()), kJobsPath + '/');
    const auto job = std::ranges::find_if(m_jobs, [&](const Job& kept) { return id && kept.id == *id; });
    return job == m_jobs.end() ? nullptr : &*job;
}

// Runs on each timer beat and logs a job only when its text differs from the last one logged. A
// state that begins and ends between two beats is not logged.
void SandboxResumeImports::logChanges()
{
    std::vector<std::string> lines;
    {
        const std::lock_guard lock(m_mutex);
        for (Job& job : m_jobs) {
            const Json now = jobJson(job, tickOf(job));
            std::string status = now.at("status").get<std::string>();
            if (now.contains("resume_id"))
                status += ", resume " + std::to_string(now.at("resume_id").get<int>());
            if (now.contains("error"))
                status += ": " + now.at("error").at("message").get<std::string>();
            if (status == job.loggedStatus)
                continue;
            job.loggedStatus = status;
            lines.push_back("resume import job " + std::to_string(job.id) + " (" + job.fileName + ") " + status);
        }
    }
    for (const std::string& line : lines)
        m_log(QString::fromStdString(line));
}

} // namespace vantoro::sandbox
