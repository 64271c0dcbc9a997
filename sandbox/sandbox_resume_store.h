#pragma once

#include "support/fake_resume_analysis_routes.h"
#include "support/fake_service.h"

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vantoro::sandbox {

// The account's resumes for the run, behind the "/api/resumes" calls: six seeded records on
// three pages of two, each with a whole document, and whatever the app creates, retitles,
// saves or deletes. Newer records come first. A save of a document holding "[fail]" is
// refused. Every call wants the account's token. The server's threads share it.
class SandboxResumeStore {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    static constexpr int kFirstSeededId = 201;
    static constexpr int kSeededCount = 6;
    static constexpr int kPerPage = 2;
    static constexpr const char* kAvatarPath = "/assets/sandbox-avatar.png";

    SandboxResumeStore(std::string token, std::string origin);

    void installOn(test::FakeService& service);

    // A new record holding `document`, listed and readable from `shownFrom` on, as an import
    // that finishes then. Gives its id.
    int add(const std::string& title, nlohmann::ordered_json document, TimePoint shownFrom);

    // The shown record's title and last change, as the resume analysis reads them.
    [[nodiscard]] std::optional<test::AnalyzedResume> analyzed(qint64 id);

private:
    struct Record {
        int id;
        std::string title;
        qint64 updatedAtMs;
        nlohmann::ordered_json document;
        TimePoint shownFrom;
    };

    [[nodiscard]] test::ServiceReply list(const test::RecordedRequest& request);
    [[nodiscard]] test::ServiceReply read(int id);
    [[nodiscard]] test::ServiceReply create(const test::RecordedRequest& request);
    [[nodiscard]] test::ServiceReply change(int id, const test::RecordedRequest& request);
    [[nodiscard]] test::ServiceReply remove(int id);

    // The shown record with `id`, or none; the caller holds the lock.
    [[nodiscard]] Record* shown(int id);
    [[nodiscard]] static nlohmann::ordered_json recordJson(const Record& record, bool withDocument);

    const std::string m_token;
    std::mutex m_mutex;
    std::vector<Record> m_records;
    int m_nextId = kFirstSeededId + 100;
};

} // namespace vantoro::sandbox
