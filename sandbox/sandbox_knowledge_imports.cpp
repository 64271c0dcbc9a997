/*
 * Plays a PDF import from upload to stored knowledge without any background work. reserve hands
 * out a storage address and signature, store accepts the bytes there, and createBatch turns
 * received uploads into a batch. createAttempt then takes the pairs to keep, and settle passes
 * those of finished attempts to the knowledge base. Progress is never stored: batchJson and
 * attemptStatus work it out from the creation time and the clock whenever someone asks. m_mutex
 * guards the uploads, batches and attempts, and is released before the knowledge base is called.
 */
#include "sandbox_knowledge_imports.h"

#include "account_guard.h"
#include "sandbox_knowledge_base.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>

#include <algorithm>
#include <thread>

namespace vantoro::sandbox {

namespace {

using Json = nlohmann::ordered_json;

// reserve announces the signature under this name and store reads it back under the same one.
constexpr const char* kKnowledgeSignatureHeader = "x-storage-signature";
// An attempt is queued at ticks 0 and 1, runs from 2 to 5 and has ended from 6 on.
constexpr int kAttemptQueuedTicks = 2;
constexpr int kAttemptEndsAt = 6;
constexpr qint64 kMiB = 1024 * 1024;

// Gives nullopt for a key that is missing or not a string, and for a body that is no object, which
// includes one that failed to parse. Empty strings pass, so callers that mind them check again.
std::optional<std::string> importText(const Json& body, const char* key)
{
    if (!body.is_object() || !body.contains(key) || !body[key].is_string())
        return std::nullopt;
    return body[key].get<std::string>();
}

// The unsigned char parameter keeps the bytes of non-ASCII file names in the range std::tolower
// accepts.
std::string lowerCased(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Six candidates a document about interviews could give, with the page each came from.
Json sampleCandidates(const std::string& fileName)
{
    // batchJson reports kCandidates as the extracted count without counting this table, so the two
    // must change together.
    static const std::vector<std::pair<const char*, const char*>> pairs{
        {"什么是 RAII？", "资源的获取与对象的生命周期绑定，析构时自动释放。"},
        {"What does a mutex protect?", "The invariants of the data it guards, not the code that touches it."},
        {"描述一次线上故障的处理", "先止血回滚，再定位根因，最后补充监控和测试防止复发。"},
        {"Why unit tests?", "They pin behaviour down so changes show what they break at once."},
        {"HTTP 缓存", "强缓存看 Cache-Control，协商缓存看 ETag 和 Last-Modified。"},
        {"Explain eventual consistency", "Replicas may disagree for a while but converge once writes stop."},
    };
    Json candidates = Json::array();
    int page = 1;
    for (const auto& [question, answer] : pairs) {
        // For a file notes.pdf the second candidate's evidence reads "notes.pdf, p. 2: What does a
        // mutex protect?".
        candidates.push_back({{"q", question},
                              {"a", answer},
                              {"evidence", fileName + ", p. " + std::to_string(page) + ": " + question}});
        ++page;
    }
    return candidates;
}

} // namespace

// A tick is raised to at least one millisecond because ticksSince divides by it. The knowledge
// base is held by reference and gets a hook that captures `this`, so each of the two objects must
// stay alive while the other is answering requests.
SandboxKnowledgeImports::SandboxKnowledgeImports(std::string token, SandboxKnowledgeBase& knowledge, QUrl origin,
                                                 std::chrono::milliseconds tick, std::function<qint64()> now)
    : m_token(std::move(token))
    , m_knowledge(knowledge)
    , m_origin(std::move(origin))
    , m_tick(std::max(tick, std::chrono::milliseconds(1)))
    , m_now(std::move(now))
{
    // Seeding needs no lock, as no handler is installed yet. The batches get ids 1 to 3 in this
    // order, and listBatches walks backwards, so the running one is shown first.
    seed("面试题整理.pdf", false, 1000);
    seed("scanned-notes-fail.pdf", true, 1000);
    seed("interview-handbook.pdf", false, 8);
    m_knowledge.setBeforeAnswer([this] { settle(); });
}

// Backdates a batch by the given ticks so that its status follows from the same arithmetic as a
// real one's. The returned reference points into m_batches and may dangle after the next
// push_back.
SandboxKnowledgeImports::Batch& SandboxKnowledgeImports::seed(const std::string& fileName, bool fails, int ticksAgo)
{
    Batch batch;
    // Ids follow from the count, which stays unique only as long as batches are never removed.
    batch.id = static_cast<qint64>(m_batches.size()) + 1;
    batch.requestId = "seeded-" + std::to_string(batch.id);
    batch.fileName = fileName;
    batch.fails = fails;
    batch.createdAtMs = m_now() - ticksAgo * m_tick.count();
    // The seeded running batch keeps running for the whole run.
    batch.endsAt = ticksAgo < 20 ? std::numeric_limits<int>::max() : 20;
    m_batches.push_back(batch);
    return m_batches.back();
}

void SandboxKnowledgeImports::installOn(test::FakeService& service)
{
    const auto guarded = [this](test::ServiceReply (SandboxKnowledgeImports::*call)(const test::RecordedRequest&)) {
        return requireToken(m_token, [this, call](const test::RecordedRequest& request) {
            // Finished attempts land before any guarded call is answered. settle locks m_mutex and
            // releases it again, so it has to run before the handler takes the same lock.
            settle();
            return (this->*call)(request);
        });
    };
    service.respond("POST", kUploadsPath, guarded(&SandboxKnowledgeImports::reserve));
    const std::string batches = kBatchesPath;
    service.respond("POST", batches, guarded(&SandboxKnowledgeImports::createBatch));
    service.respond("GET", batches, guarded(&SandboxKnowledgeImports::listBatches));
    service.respondMatching("GET", batches + "/[0-9]+", guarded(&SandboxKnowledgeImports::batchById));
    const std::string attempts = kAttemptsPath;
    service.respond("POST", attempts, guarded(&SandboxKnowledgeImports::createAttempt));
    service.respondMatching("GET", attempts + "/[0-9]+", guarded(&SandboxKnowledgeImports::attemptById));
    const std::string storage = std::string(kStoragePrefix) + ".+";
    // Storage is not wrapped in the token check; the signature header from reserve admits the
    // request instead. PUT and POST lead to the same handler, though reserve announces PUT.
    for (const char* method : {"PUT", "POST"})
        service.respondMatching(method, storage,
                                [this](const test::RecordedRequest& request) { return store(request); });
}

// Counts whole ticks only: with a 500 ms tick, 1250 ms make 2. The cap keeps a very long span from
// overflowing int, and a clock set before the start gives zero or less, which reads as queued.
int SandboxKnowledgeImports::ticksSince(qint64 startMs) const
{
    return static_cast<int>(std::min<qint64>((m_now() - startMs) / m_tick.count(), std::numeric_limits<int>::max()));
}

test::ServiceReply SandboxKnowledgeImports::reserve(const test::RecordedRequest& request)
{
    const Json body = Json::parse(request.body, nullptr, false);
    const auto name = importText(body, "name");
    const auto contentType = importText(body, "content_type");
    // An empty optional never equals the string, so a missing content_type is refused like a wrong
    // one. Lowercasing lets a name ending in ".PDF" through.
    if (!name || !lowerCased(*name).ends_with(".pdf") || contentType != "application/pdf")
        return failure(400, "only PDF files can be imported");
    // The body is known to be an object here, since a name was found in it. A size sent as a
    // string or a fraction is refused.
    if (!body.contains("size") || !body["size"].is_number_integer())
        return failure(400, "send the file's size");
    const auto size = body["size"].get<qint64>();
    if (size < 1 || size > kMaxBytes)
        return failure(400, "a PDF holds 1 byte to 8 MiB");

    const std::lock_guard lock(m_mutex);
    const qint64 uploadId = m_nextUpload++;
    const std::string key = std::to_string(uploadId);
    // Hashing the id with 64 random bits gives uploads different signatures, also across runs that
    // count from 1 again. The local name hides the member function seed within this method.
    const QByteArray seed = QByteArray::number(uploadId) + QByteArray::number(QRandomGenerator::global()->generate64());
    Upload upload{.reference = "kb-upload-" + key,
                  .signature = QCryptographicHash::hash(seed, QCryptographicHash::Sha256).toHex().toStdString(),
                  .fileName = *name,
                  .size = size,
                  .received = false};
    QUrl url = m_origin;
    url.setPath(QString::fromLatin1(kStoragePrefix) + QString::fromStdString(key));
    url.setQuery(u"expires=1796090400"_qs);
    // The reply carries what the client must send back: the reference for createBatch, the address
    // and signature header for store. expires_at is in seconds on the real clock, 15 minutes
    // ahead, and does not follow m_now.
    Json reply = {{"upload_id", uploadId},
                  {"upload_ref", upload.reference},
                  {"upload_url", url.toString(QUrl::FullyEncoded).toStdString()},
                  {"method", "PUT"},
                  {"headers", {{kKnowledgeSignatureHeader, upload.signature}}},
                  {"expires_at", QDateTime::currentSecsSinceEpoch() + 900},
                  {"max_bytes", kMaxBytes}};
    // Moved only after the reply has been built, because the reply reads the reference and
    // signature from it.
    m_uploads[key] = std::move(upload);
    return test::ServiceReply::envelope(std::move(reply));
}

// Checks the bytes against the reservation, waits, and only then marks the upload as received, so
// a batch asked for during the wait is refused. Sending the same upload again simply repeats this.
test::ServiceReply SandboxKnowledgeImports::store(const test::RecordedRequest& request)
{
    // The route matches the prefix followed by at least one character, so substr stays in range
    // and the key is not empty.
    const std::string key = request.path.substr(std::string(kStoragePrefix).size());
    // Copied out under the lock so that the wait below can use it without holding one.
    qint64 size = 0;
    {
        const std::lock_guard lock(m_mutex);
        const auto upload = m_uploads.find(key);
        if (upload == m_uploads.end())
            return failure(404, "no such upload");
        if (request.header(kKnowledgeSignatureHeader) != upload->second.signature)
            return failure(403, "signature does not match");
        if (static_cast<qint64>(request.body.size()) != upload->second.size)
            return failure(400, "size differs from the upload request");
        if (!request.body.starts_with("%PDF-"))
            return failure(415, "the body is not a PDF");
        size = upload->second.size;
    }
    // Storage takes its time, as a real one far away does.
    std::this_thread::sleep_for(2 * m_tick * (size + kMiB - 1) / kMiB);
    const std::lock_guard lock(m_mutex);
    // Looked up again by key after the wait; entries are never erased, so this finds the one
    // checked above.
    m_uploads[key].received = true;
    test::ServiceReply stored;
    stored.contentType = "text/plain";
    stored.body = "stored";
    return stored;
}

test::ServiceReply SandboxKnowledgeImports::createBatch(const test::RecordedRequest& request)
{
    const Json body = Json::parse(request.body, nullptr, false);
    const auto requestId = importText(body, "request_id");
    if (!requestId || requestId->empty() || !body.contains("upload_refs") || !body["upload_refs"].is_array()
        || body["upload_refs"].empty())
        return failure(400, "send request_id and upload_refs");
    // Held from the lookup to the push, so two simultaneous requests with one request_id cannot
    // both make a batch.
    const std::lock_guard lock(m_mutex);
    const auto made = std::ranges::find_if(m_batches, [&](const Batch& kept) { return kept.requestId == *requestId; });
    // A repeated request_id gets the existing batch with its present status, and its upload_refs
    // are not looked at again.
    if (made != m_batches.end())
        return test::ServiceReply::envelope(batchJson(*made));
    std::string fileName;
    for (const Json& reference : body["upload_refs"]) {
        // A reference that is not a string matches no upload and is refused like an unknown one.
        const auto upload = std::ranges::find_if(m_uploads, [&](const auto& entry) {
            return reference.is_string() && entry.second.reference == reference.get<std::string>();
        });
        if (upload == m_uploads.end() || !upload->second.received)
            return failure(400, "the upload has not arrived");
        // With several references the batch keeps the name of the last, which also decides whether
        // it fails.
        fileName = upload->second.fileName;
    }
    Batch batch;
    batch.id = static_cast<qint64>(m_batches.size()) + 1;
    batch.requestId = *requestId;
    batch.fileName = fileName;
    // The case does not matter: "Report-FAIL.pdf" fails as well.
    batch.fails = lowerCased(fileName).find("fail") != std::string::npos;
    batch.createdAtMs = m_now();
    m_batches.push_back(batch);
    return test::ServiceReply::envelope(batchJson(m_batches.back()));
}

test::ServiceReply SandboxKnowledgeImports::listBatches(const test::RecordedRequest& request)
{
    int limit = 20;
    std::vector<std::string> statuses;
    for (const auto& [key, value] : request.query()) {
        // Without the parameter the limit is 20. A value of 0 or one that is no number becomes 1,
        // and 500 becomes 100.
        if (key == u"limit")
            limit = std::clamp(value.toInt(), 1, 100);
        if (key == u"status") {
            // Accepts several states in one value, as in "queued,running"; repeated status
            // parameters add to the same list.
            for (const QString& status : value.split(u','))
                statuses.push_back(status.toStdString());
        }
    }
    const std::lock_guard lock(m_mutex);
    Json items = Json::array();
    // The limit is compared with the items kept, so batches the status filter drops do not use it
    // up. Going backwards puts the newest first.
    for (auto batch = m_batches.rbegin(); batch != m_batches.rend() && static_cast<int>(items.size()) < limit;
         ++batch) {
        Json json = batchJson(*batch);
        if (statuses.empty() || std::ranges::find(statuses, json["status"].get<std::string>()) != statuses.end())
            items.push_back(std::move(json));
    }
    return test::ServiceReply::envelope({{"items", std::move(items)}});
}

test::ServiceReply SandboxKnowledgeImports::batchById(const test::RecordedRequest& request)
{
    const auto id = idAfter(request.path, std::string(kBatchesPath) + '/');
    const std::lock_guard lock(m_mutex);
    // When no id could be read from the path, nothing matches and the answer is 404.
    const auto batch = std::ranges::find_if(m_batches, [&](const Batch& kept) { return id && kept.id == *id; });
    return batch == m_batches.end() ? failure(404, "no such import batch")
                                    : test::ServiceReply::envelope(batchJson(*batch));
}

// Derives the whole state from the batch's age. By default ticks 0 to 3 are queued, 4 to 19
// running, and from 20 on the batch has succeeded or failed. The caller must hold the lock.
Json SandboxKnowledgeImports::batchJson(const Batch& batch) const
{
    const int tick = ticksSince(batch.createdAtMs);
    const bool ended = tick >= batch.endsAt;
    const bool started = tick >= batch.queuedTicks;
    std::string status = ended ? (batch.fails ? "failed" : "succeeded") : started ? "running" : "queued";
    Json json = {{"batch_id", batch.id},
                 {"status", status},
                 {"source", {{"file_count", 1}, {"files", {{{"file_name", batch.fileName}, {"file_type", "pdf"}}}}}},
                 {"pairs", Json::array()},
                 {"warnings", Json::array()},
                 {"created_at", batch.createdAtMs}};
    if (started)
        json["started_at"] = batch.createdAtMs + batch.queuedTicks * m_tick.count();
    // Until then pairs stays an empty array, and the count and quality keys are absent altogether.
    if (ended && !batch.fails) {
        json["pairs"] = sampleCandidates(batch.fileName);
        json["extracted_count"] = kCandidates;
        json["document_quality"] = "good";
        json["warnings"] = {"第 3 页是扫描图片，未能提取文字 / Page 3 is a scanned image and was skipped"};
    }
    if (ended && batch.fails) {
        json["error_code"] = "extraction_failed";
        json["error_message"] = "没能从这份 PDF 中提取出问答，请换一份文件再试";
    }
    return json;
}

test::ServiceReply SandboxKnowledgeImports::createAttempt(const test::RecordedRequest& request)
{
    const Json body = Json::parse(request.body, nullptr, false);
    const auto requestId = importText(body, "request_id");
    if (!requestId || requestId->empty() || !body.contains("pairs") || !body["pairs"].is_array()
        || body["pairs"].empty())
        return failure(400, "send request_id and pairs");
    const std::lock_guard lock(m_mutex);
    const auto made
        = std::ranges::find_if(m_attempts, [&](const Attempt& kept) { return kept.requestId == *requestId; });
    // Repeating a request_id returns the first attempt, so a client's retry cannot store its pairs
    // twice.
    if (made != m_attempts.end())
        return test::ServiceReply::envelope(attemptJson(*made));
    Attempt attempt;
    attempt.id = static_cast<qint64>(m_attempts.size()) + 1;
    attempt.requestId = *requestId;
    attempt.createdAtMs = m_now();
    // The attempt joins m_attempts only after this loop, so a malformed pair leaves nothing
    // behind.
    for (const Json& pair : body["pairs"]) {
        const auto question = importText(pair, "q");
        const auto answer = importText(pair, "a");
        if (!question || !answer)
            return failure(400, "each pair needs q and a");
        // Only answers are searched for the marker, and one hit fails the whole attempt, whose
        // pairs are then never added.
        attempt.fails = attempt.fails || answer->find("[fail]") != std::string::npos;
        attempt.pairs.emplace_back(*question, *answer);
    }
    m_attempts.push_back(std::move(attempt));
    return test::ServiceReply::envelope(attemptJson(m_attempts.back()));
}

test::ServiceReply SandboxKnowledgeImports::attemptById(const test::RecordedRequest& request)
{
    const auto id = idAfter(request.path, std::string(kAttemptsPath) + '/');
    const std::lock_guard lock(m_mutex);
    const auto attempt = std::ranges::find_if(m_attempts, [&](const Attempt& kept) { return id && kept.id == *id; });
    return attempt == m_attempts.end() ? failure(404, "no such save attempt")
                                       : test::ServiceReply::envelope(attemptJson(*attempt));
}

std::string SandboxKnowledgeImports::attemptStatus(const Attempt& attempt) const
{
    const int tick = ticksSince(attempt.createdAtMs);
    if (tick >= kAttemptEndsAt)
        return attempt.fails ? "failed" : "succeeded";
    return tick >= kAttemptQueuedTicks ? "running" : "queued";
}

Json SandboxKnowledgeImports::attemptJson(const Attempt& attempt) const
{
    // Read once, so that the status, the inserted count and the error keys agree even if the clock
    // crosses a tick meanwhile.
    const std::string status = attemptStatus(attempt);
    const auto requested = static_cast<qint64>(attempt.pairs.size());
    Json json = {{"attempt_id", attempt.id},
                 {"status", status},
                 {"requested_count", requested},
                 {"inserted_count", status == "succeeded" ? requested : 0}};
    if (status == "failed") {
        json["error_code"] = "invalid_answer";
        json["error_message"] = "有答案无法保存，请修改后重试";
    }
    return json;
}

// Runs before each guarded call here and, through the hook, before each call on the knowledge
// base. It gathers under this object's lock and adds after releasing it, so the two mutexes are
// never held together and cannot deadlock.
void SandboxKnowledgeImports::settle()
{
    std::vector<std::pair<std::string, std::string>> landed;
    {
        const std::lock_guard lock(m_mutex);
        for (Attempt& attempt : m_attempts) {
            if (attempt.applied || attemptStatus(attempt) != "succeeded")
                continue;
            // Set under the lock before the pairs are handed over, so of two threads settling at
            // once only one takes them.
            attempt.applied = true;
            landed.insert(landed.end(), attempt.pairs.begin(), attempt.pairs.end());
        }
    }
    if (!landed.empty())
        m_knowledge.add(landed);
}

} // namespace vantoro::sandbox
