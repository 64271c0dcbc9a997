#pragma once

#include "support/fake_service.h"

#include <QUrl>

#include <string>
#include <vector>

namespace vantoro::test {

// The knowledge base's calls on one fake service: item pages by their "page" query, writes
// that answer an empty success, an upload target pointing at a storage route on the same
// origin (the request log keeps what storage got), batches listed, made and read by id, and
// save attempts made and read. Tests script statuses, codes, malformed data and held
// requests on the service itself; `installOn` puts the standing answers in place.
struct FakeKnowledgeRoutes {
    static constexpr const char* kQaPairsPath = "/api/interview/qa_pairs";
    static constexpr const char* kUploadsPath = "/api/interview/qa_pairs/import_uploads";
    static constexpr const char* kBatchesPath = "/api/interview/qa_pairs/import_batches";
    static constexpr const char* kSaveAttemptsPath = "/api/interview/qa_pairs/import_save_attempts";
    static constexpr const char* kStoragePath = "/storage/knowledge-import/object";

    // Page n answers `pages[n - 1]`; any other page an empty one.
    std::vector<nlohmann::ordered_json> pages{};

    std::string uploadMethod = "PUT";
    WireHeaders uploadHeaders{{"x-storage-signature", "sig-1"}};
    qint64 uploadMaxBytes = 8 * 1024 * 1024;

    std::vector<nlohmann::ordered_json> batches{batch(31, "succeeded")};
    // What a create answers.
    nlohmann::ordered_json createdBatch = batch(32, "queued");
    nlohmann::ordered_json saveAttempt = attempt(51, "succeeded", 2);

    // A page of `count` items whose ids start at `firstId`.
    [[nodiscard]] static nlohmann::ordered_json page(int firstId, int count, qint64 total, qint64 totalPage);
    [[nodiscard]] static nlohmann::ordered_json batch(qint64 id, const std::string& status);
    [[nodiscard]] static nlohmann::ordered_json attempt(qint64 id, const std::string& status, qint64 inserted);
    // Where the storage route is on `service`, with a signature query.
    [[nodiscard]] static QUrl storageUrlOn(const FakeService& service);

    void installOn(FakeService& service) const;
};

} // namespace vantoro::test
