#pragma once

#include "support/fake_service.h"

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace vantoro::sandbox {

// The account's knowledge base for the run: 23 items in Chinese and English, ten a page,
// newest first. Adds, changes and deletions show in the next page asked for. Empty texts
// are refused with a business code; a text holding "[fail]" fails the call. Every call wants
// the account's token. The server's threads share it.
class SandboxKnowledgeBase {
public:
    static constexpr const char* kPath = "/api/interview/qa_pairs";
    static constexpr int kPageSize = 10;
    static constexpr int kSeededItems = 23;
    static constexpr qint64 kEmptyTextCode = 40021;

    explicit SandboxKnowledgeBase(std::string token);

    void installOn(test::FakeService& service);

    // Stored as new items, in order; what a finished save attempt does.
    void add(const std::vector<std::pair<std::string, std::string>>& pairs);
    [[nodiscard]] std::size_t size();
    // Runs before every call is answered (save attempts that finished meanwhile land).
    void setBeforeAnswer(std::function<void()> settle) { m_beforeAnswer = std::move(settle); }

private:
    struct Item {
        std::string id;
        std::string question;
        std::string answer;
    };

    [[nodiscard]] test::ServiceReply list(const test::RecordedRequest& request);
    [[nodiscard]] test::ServiceReply store(const test::RecordedRequest& request);
    [[nodiscard]] test::ServiceReply update(const test::RecordedRequest& request);
    [[nodiscard]] test::ServiceReply remove(const test::RecordedRequest& request);
    // Holds the lock.
    void addLocked(const std::string& question, const std::string& answer);

    const std::string m_token;
    std::function<void()> m_beforeAnswer;
    std::mutex m_mutex;
    // Newest first.
    std::vector<Item> m_items;
    qint64 m_nextId = 1;
};

} // namespace vantoro::sandbox
