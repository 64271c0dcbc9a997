#pragma once

#include "support/fake_service.h"

#include <QUrl>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace vantoro::sandbox {

class SandboxKnowledgeBase;

// Knowledge import for the run. An upload request (a PDF's name, type and size up to 8 MiB)
// gets a storage address on the service's own origin that wants its signature header,
// exactly the announced length and a body that is a PDF, and takes two ticks per MiB (a
// second at the usual pace) so progress shows. A batch made from received uploads goes
// queued → running → succeeded over twenty ticks with six candidates, each with evidence, a
// quality word and a warning; a file named with "fail" ends failed with a message. Save
// attempts go queued → running → succeeded over six ticks and then really add their pairs;
// an answer holding "[fail]" ends failed with a code and message. Batches and attempts are
// made once per request id. The list starts with a succeeded, a failed and a running batch.
// Every call but the storage wants the account's token. Ticks count on `now`, in milliseconds
// since 1970, so a test can move the batches on with its own clock; storage waits in real time.
class SandboxKnowledgeImports {
public:
    static constexpr const char* kUploadsPath = "/api/interview/qa_pairs/import_uploads";
    static constexpr const char* kBatchesPath = "/api/interview/qa_pairs/import_batches";
    static constexpr const char* kAttemptsPath = "/api/interview/qa_pairs/import_save_attempts";
    static constexpr const char* kStoragePrefix = "/storage/knowledge-import/";
    static constexpr qint64 kMaxBytes = 8 * 1024 * 1024;
    static constexpr int kCandidates = 6;

    SandboxKnowledgeImports(std::string token, SandboxKnowledgeBase& knowledge, QUrl origin,
                            std::chrono::milliseconds tick, std::function<qint64()> now);

    void installOn(test::FakeService& service);

    // Finished save attempts add their pairs, once.
    void settle();

private:
    struct Upload {
        std::string reference;
        std::string signature;
        std::string fileName;
        qint64 size = 0;
        bool received = false;
    };
    struct Batch {
        qint64 id = 0;
        std::string requestId;
        std::string fileName;
        bool fails = false;
        qint64 createdAtMs = 0;
        int queuedTicks = 4;
        int endsAt = 20;
    };
    struct Attempt {
        qint64 id = 0;
        std::string requestId;
        std::vector<std::pair<std::string, std::string>> pairs;
        bool fails = false;
        qint64 createdAtMs = 0;
        bool applied = false;
    };

    [[nodiscard]] test::ServiceReply reserve(const test::RecordedRequest& request);
    [[nodiscard]] test::ServiceReply store(const test::RecordedRequest& request);
    [[nodiscard]] test::ServiceReply createBatch(const test::RecordedRequest& request);
    [[nodiscard]] test::ServiceReply listBatches(const test::RecordedRequest& request);
    [[nodiscard]] test::ServiceReply batchById(const test::RecordedRequest& request);
    [[nodiscard]] test::ServiceReply createAttempt(const test::RecordedRequest& request);
    [[nodiscard]] test::ServiceReply attemptById(const test::RecordedRequest& request);

    // What follows hold the lock.
    [[nodiscard]] int ticksSince(qint64 startMs) const;
    [[nodiscard]] nlohmann::ordered_json batchJson(const Batch& batch) const;
    [[nodiscard]] nlohmann::ordered_json attemptJson(const Attempt& attempt) const;
    [[nodiscard]] std::string attemptStatus(const Attempt& attempt) const;
    Batch& seed(const std::string& fileName, bool fails, int ticksAgo);

    const std::string m_token;
    SandboxKnowledgeBase& m_knowledge;
    const QUrl m_origin;
    const std::chrono::milliseconds m_tick;
    const std::function<qint64()> m_now;

    std::mutex m_mutex;
    std::map<std::string, Upload> m_uploads; // by storage key
    std::vector<Batch> m_batches;
    std::vector<Attempt> m_attempts;
    qint64 m_nextUpload = 1;
};

} // namespace vantoro::sandbox
