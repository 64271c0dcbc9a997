/*
 * Keeps resume records in memory and serves listing, reading, creating, changing and deleting them
 * over HTTP. The constructor seeds some records, and later ones come from POST requests or from
 * direct calls to add. Each record has a time from which it is shown, and until then every lookup
 * treats it as missing, which lets a caller obtain an id ahead of time. One mutex guards the
 * records and the id counter.
 */
#include "sandbox_resume_store.h"

#include "account_guard.h"
#include "sandbox_resume_documents.h"

#include <QDateTime>

#include <algorithm>
#include <limits>

namespace vantoro::sandbox {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kResumesPath = "/api/resumes";
constexpr const char* kRecordPattern = "/api/resumes/[0-9]+";
constexpr std::string_view kRefusedMark = "[fail]";
// 2026-12-01 09:00 in Shanghai: the seeded records' last change, a minute apart.
constexpr qint64 kSeededAtMs = 1'796'086'800'000;

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

std::string recordPath()
{
    return std::string(kResumesPath) + '/';
}

} // namespace

SandboxResumeStore::SandboxResumeStore(std::string token, std::string origin)
    : m_token(std::move(token))
{
    const std::string avatar = origin + kAvatarPath;
    // The title and the document use the same index, so they name the same person. Record 0 is the
    // newest and each next one is a minute older, which matches their order in the list. The empty
    // shownFrom is the clock's zero point, so they are visible from the start.
    for (int i = 0; i < kSeededCount; ++i) {
        m_records.push_back({.id = kFirstSeededId + i,
                             .title = sandboxResumeTitle(i),
                             .updatedAtMs = kSeededAtMs - i * 60'000,
                             .document = sandboxResumeDocument(i, avatar),
                             .shownFrom = {}});
    }
}

void SandboxResumeStore::installOn(test::FakeService& service)
{
    test::ServiceReply avatar;
    avatar.contentType = "image/png";
    const QByteArray png = sandboxAvatarPng();
    // The length is passed explicitly because PNG data contains zero bytes, at which a plain C
    // string copy would stop.
    avatar.body.assign(png.constData(), static_cast<std::size_t>(png.size()));
    service.route("GET", kAvatarPath, avatar);

    service.respond("GET", kResumesPath, requireToken(m_token, [this](const auto& request) { return list(request); }));
    service.respond("POST", kResumesPath,
                    requireToken(m_token, [this](const auto& request) { return create(request); }));
    using ById = std::function<test::ServiceReply(int, const test::RecordedRequest&)>;
    // Wraps an action on one record with the token check and the reading of the id from the path,
    // so the handlers below receive a number. A path without a usable id gets the same 404 as an
    // unknown record.
    const auto byId = [this](ById action) {
        return requireToken(m_token, [action = std::move(action)](const test::RecordedRequest& request) {
            const auto id = idAfter(request.path, recordPath());
            return id ? action(static_cast<int>(*id), request) : failure(404, "no such resume");
        });
    };
    service.respondMatching("GET", kRecordPattern, byId([this](int id, const auto&) { return read(id); }));
    service.respondMatching("PATCH", kRecordPattern,
                            byId([this](int id, const auto& request) { return change(id, request); }));
    service.respondMatching("DELETE", kRecordPattern, byId([this](int id, const auto&) { return remove(id); }));
}

// Puts the record at the front, so the newest is listed first. Inserting shifts the other records,
// so pointers obtained from shown must not be kept after the lock is released.
int SandboxResumeStore::add(const std::string& title, Json document, TimePoint shownFrom)
{
    const std::lock_guard lock(m_mutex);
    const int id = m_nextId++;
    m_records.insert(
        m_records.begin(),
        {.id = id, .title = title, .updatedAtMs = nowMs(), .document = std::move(document), .shownFrom = shownFrom});
    return id;
}

std::optional<test::AnalyzedResume> SandboxResumeStore::analyzed(qint64 id)
{
    const std::lock_guard lock(m_mutex);
    // The range is checked before narrowing, since 4294967297 would otherwise turn into 1 and find
    // the wrong record.
    const Record* record = id > 0 && id <= std::numeric_limits<int>::max() ? shown(static_cast<int>(id)) : nullptr;
    if (!record)
        return std::nullopt;
    return test::AnalyzedResume{.title = record->title, .savedAtMs = record->updatedAtMs};
}

// The caller must hold the lock for as long as it uses the pointer. A record whose time has not
// come gives null, just like an unknown id.
SandboxResumeStore::Record* SandboxResumeStore::shown(int id)
{
    const auto found = std::ranges::find_if(m_records, [&](const Record& record) {
        return record.id == id && record.shownFrom <= std::chrono::steady_clock::now();
    });
    return found == m_records.end() ? nullptr : &*found;
}

test::ServiceReply SandboxResumeStore::list(const test::RecordedRequest& request)
{
    int page = 1;
    for (const auto& [key, value] : request.query()) {
        if (key == u"page")
            page = std::max(value.toInt(), 1);
    }
    const std::lock_guard lock(m_mutex);
    // One reading of the clock serves the whole pass, so all records are judged at the same
    // moment.
    const auto now = std::chrono::steady_clock::now();
    std::vector<const Record*> listed;
    for (const Record& record : m_records) {
        if (record.shownFrom <= now)
            listed.push_back(&record);
    }
    // Rounds up, so a partly filled last page counts: with 10 per page, 21 records give (21 + 9) /
    // 10 = 3. An empty list still reports one page.
    const int pages = std::max(1, static_cast<int>((listed.size() + kPerPage - 1) / kPerPage));
    Json records = Json::array();
    // A page past the end skips the loop and yields an empty list, not an error.
    for (std::size_t i = static_cast<std::size_t>(page - 1) * kPerPage;
         i < listed.size() && i < static_cast<std::size_t>(page) * kPerPage; ++i)
        records.push_back(recordJson(*listed[i], false));
    return test::ServiceReply::envelope({{"total_pages", pages}, {"resumes", std::move(records)}});
}

test::ServiceReply SandboxResumeStore::read(int id)
{
    const std::lock_guard lock(m_mutex);
    const Record* record = shown(id);
    return record ? test::ServiceReply::envelope(recordJson(*record, true)) : failure(404, "no such resume");
}

test::ServiceReply SandboxResumeStore::create(const test::RecordedRequest& request)
{
    const Json body = Json::parse(request.body, nullptr, false);
    if (!body.is_object() || !body.contains("title") || !body["title"].is_string())
        return failure(400, "title must be a string");
    // Takes no lock here because add and read each take it themselves. The empty time makes the
    // record visible at once, so read can find it.
    const int id = add(body["title"].get<std::string>(), emptyResumeDocument(), {});
    return read(id);
}

test::ServiceReply SandboxResumeStore::change(int id, const test::RecordedRequest& request)
{
    const Json body = Json::parse(request.body, nullptr, false);
    // Either part is enough, and one request may carry both. A part of the wrong type is ignored
    // as long as the other is valid.
    const bool retitle = body.is_object() && body.contains("title") && body["title"].is_string();
    const bool save = body.is_object() && body.contains("resume") && body["resume"].is_object();
    if (!retitle && !save)
        return failure(400, "send a title or a resume");
    // A way to see a refused save from the app: write "[fail]" into the resume.
    if (save && body["resume"].dump().find(kRefusedMark) != std::string::npos)
        return failure(422, "the sandbox refuses resumes marked [fail]");
    // All checks on the body come before this point, so a refused save leaves the title untouched
    // as well.
    const std::lock_guard lock(m_mutex);
    Record* record = shown(id);
    if (!record)
        return failure(404, "no such resume");
    if (retitle)
        record->title = body["title"].get<std::string>();
    // Replaces the whole document without merging, so sections left out of the request are gone
    // afterwards.
    if (save)
        record->document = body["resume"];
    record->updatedAtMs = nowMs();
    return test::ServiceReply::envelope(nullptr);
}

test::ServiceReply SandboxResumeStore::remove(int id)
{
    const std::lock_guard lock(m_mutex);
    // Looked up first so that a record still waiting for its time answers 404 and is kept, not
    // deleted early. The pointer must not be used after the erase, which moves the remaining
    // records.
    const Record* record = shown(id);
    if (!record)
        return failure(404, "no such resume");
    std::erase_if(m_records, [id](const Record& kept) { return kept.id == id; });
    return test::ServiceReply::envelope(nullptr);
}

// The keys are the same with or without the document. Listings send null for "resume", which keeps
// them small.
Json SandboxResumeStore::recordJson(const Record& record, bool withDocument)
{
    return {
        {"id", record.id},
        {"resume_id", record.id},
        {"legacy_thread_id", nullptr},
        {"title", record.title},
        {"update_at", record.updatedAtMs},
        {"context_dtime", nullptr},
        {"resume", withDocument ? record.document : Json()},
    };
}

} // namespace vantoro::sandbox
