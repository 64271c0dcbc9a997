/*
 * Keeps question and answer pairs in memory and serves them over four HTTP methods on one path.
 * installOn wraps each handler so that the token check and the before-answer hook come first; the
 * handler then parses the JSON body, checks it, and touches m_items under m_mutex. The mutex is
 * not recursive, so the hook and the validation run without it, and addLocked leaves the locking
 * to its caller. Nothing is written to disk, so a new object starts again from the seeded items.
 */
#include "sandbox_knowledge_base.h"

#include "account_guard.h"

#include <algorithm>

namespace vantoro::sandbox {

namespace {

using Json = nlohmann::ordered_json;

// The seeded items, oldest first.
const std::vector<std::pair<const char*, const char*>>& seededKnowledge()
{
    // The length must stay equal to kSeededItems, which is written out separately in the class.
    static const std::vector<std::pair<const char*, const char*>> items{
        {"自我介绍", "我有五年后端开发经验，主要使用 C++ 和 Go，负责过支付系统的性能优化。"},
        {"Why do you want this job?",
         "The team builds tools people rely on every day, and I like owning quality end to end."},
        {"最大的缺点", "有时过于关注细节，现在会先确定优先级再深入。"},
        {"RAII", "Resources are tied to object lifetimes: acquired in constructors, released in destructors."},
        {"项目难点", "日志量太大导致查询慢，改为按天分区并建立二级索引，查询时间从 8 秒降到 300 毫秒。"},
        {"Conflict with a colleague",
         "I asked for a short call, listed both options with their costs, and we picked one together."},
        {"TCP 三次握手", "客户端发送 SYN，服务端回复 SYN-ACK，客户端再发送 ACK，连接建立。"},
        {"What is a race condition?", "Two threads touch shared state without order, so the result depends on timing."},
        {"职业规划", "三年内成为能独立负责一个子系统的技术负责人。"},
        {"Move semantics",
         "Ownership of resources is transferred instead of copied, leaving the source valid but unspecified."},
        {"为什么离职", "希望在更大的业务规模下解决更难的问题。"},
        {"Tell me about a failure",
         "A release broke older clients; since then every change runs against the last two versions."},
        {"数据库索引", "B+ 树索引适合范围查询，哈希索引只适合等值查询。"},
        {"Virtual destructor",
         "A base class deleted through a pointer needs one, or the derived part is never destroyed."},
        {"期望薪资", "希望在现有基础上有 20% 左右的提升，也看重团队和成长空间。"},
        {"How do you review code?",
         "First the design and the tests, then naming and details; I ask questions rather than dictate."},
        {"进程和线程", "进程拥有独立的地址空间，线程共享所在进程的内存。"},
        {"Smart pointers", "unique_ptr for sole ownership, shared_ptr for shared ownership, weak_ptr to break cycles."},
        {"加班看法", "项目关键时期可以接受，但更希望通过计划减少临时加班。"},
        {"Big-O of a hash map lookup", "Constant on average, linear in the worst case when many keys collide."},
        {"团队合作", "在上一个项目中我负责接口设计，每周和前端对齐一次，提前暴露风险。"},
        {"Questions for us?", "How does the team decide what to build next, and how is success measured?"},
        {"HTTP 和 HTTPS", "HTTPS 在 HTTP 之下加了一层 TLS，提供加密、完整性校验和身份认证。"},
    };
    return items;
}

// Matches the marker anywhere in the text and in this exact case, so "[FAIL]" is stored like other
// text.
bool holdsFailure(const std::string& text)
{
    return text.find("[fail]") != std::string::npos;
}

// An empty text counts as blank, since all_of holds for an empty range. The unsigned char
// parameter matters for Chinese text: its UTF-8 bytes can be negative as plain char, which
// std::isspace does not accept.
bool blank(const std::string& text)
{
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

// Gives nullopt for a missing key, a value that is not a string, or a body that did not parse. The
// contains check must come before the lookup, because operator[] on a const Json requires the key
// to exist.
std::optional<std::string> knowledgeText(const Json& object, const char* key)
{
    if (!object.is_object() || !object.contains(key) || !object[key].is_string())
        return std::nullopt;
    return object[key].get<std::string>();
}

// Answers with an envelope carrying a business code, unlike the other refusals here, which go
// through failure() with an HTTP-style number.
test::ServiceReply refusedAsEmpty()
{
    return test::ServiceReply::envelope(nullptr, SandboxKnowledgeBase::kEmptyTextCode, "关键词和参考答案都不能为空");
}

} // namespace

SandboxKnowledgeBase::SandboxKnowledgeBase(std::string token)
    : m_token(std::move(token))
{
    // No lock is needed while no other thread can know the object. Each insert goes to the front,
    // so the oldest seed becomes qa_1 at the end of the list and the last one qa_23 at its head.
    for (const auto& [question, answer] : seededKnowledge())
        addLocked(question, answer);
}

void SandboxKnowledgeBase::installOn(test::FakeService& service)
{
    // The handlers capture `this`, so the knowledge base must outlive their use by the service.
    const auto guarded = [this](test::ServiceReply (SandboxKnowledgeBase::*call)(const test::RecordedRequest&)) {
        return requireToken(m_token, [this, call](const test::RecordedRequest& request) {
            // Runs before the handler takes m_mutex, because the hook may call add(), which locks
            // it. The hook itself is read without a lock, so it has to be set before requests
            // arrive.
            if (m_beforeAnswer)
                m_beforeAnswer();
            return (this->*call)(request);
        });
    };
    service.respond("GET", kPath, guarded(&SandboxKnowledgeBase::list));
    service.respond("POST", kPath, guarded(&SandboxKnowledgeBase::store));
    service.respond("PUT", kPath, guarded(&SandboxKnowledgeBase::update));
    service.respond("DELETE", kPath, guarded(&SandboxKnowledgeBase::remove));
}

void SandboxKnowledgeBase::addLocked(const std::string& question, const std::string& answer)
{
    // The counter only goes up, so the id of a deleted item is not given out again.
    m_items.insert(m_items.begin(), Item{"qa_" + std::to_string(m_nextId++), question, answer});
}

void SandboxKnowledgeBase::add(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    // One lock covers the whole group, so a listing shows all of these pairs or none. The last
    // pair ends up first in the list.
    const std::lock_guard lock(m_mutex);
    for (const auto& [question, answer] : pairs)
        addLocked(question, answer);
}

std::size_t SandboxKnowledgeBase::size()
{
    const std::lock_guard lock(m_mutex);
    return m_items.size();
}

test::ServiceReply SandboxKnowledgeBase::list(const test::RecordedRequest& request)
{
    int page = 1;
    for (const auto& [key, value] : request.query()) {
        // Text that is no number converts to 0 and so, like negative values, means page 1.
        if (key == u"page")
            page = std::max(1, value.toInt());
    }
    const std::lock_guard lock(m_mutex);
    const auto total = static_cast<qint64>(m_items.size());
    Json pairs = Json::array();
    // Page 3 of 23 items starts at index 20 and gives three. A page past the end gives an empty
    // array with the same totals.
    const auto first = static_cast<std::size_t>(page - 1) * kPageSize;
    for (std::size_t i = first; i < m_items.size() && i < first + kPageSize; ++i)
        pairs.push_back({{"id", m_items[i].id}, {"q", m_items[i].question}, {"a", m_items[i].answer}});
    // Rounds the page count up: 23 items give (23 + 9) / 10 = 3, and an empty list gives 0.
    return test::ServiceReply::envelope(
        {{"pairs", std::move(pairs)}, {"total", total}, {"total_page", (total + kPageSize - 1) / kPageSize}});
}

test::ServiceReply SandboxKnowledgeBase::store(const test::RecordedRequest& request)
{
    // With exceptions turned off, a malformed body yields a discarded value, which fails the
    // is_object check below.
    const Json body = Json::parse(request.body, nullptr, false);
    if (!body.is_object() || !body.contains("pairs") || !body["pairs"].is_array())
        return failure(400, "send pairs");
    // Pairs are gathered first and added after the loop, so one bad pair leaves the whole request
    // unstored. The first bad pair decides which refusal is sent.
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const Json& pair : body["pairs"]) {
        const auto question = knowledgeText(pair, "q");
        const auto answer = knowledgeText(pair, "a");
        if (!question || !answer || blank(*question) || blank(*answer))
            return refusedAsEmpty();
        if (holdsFailure(*question) || holdsFailure(*answer))
            return failure(500, "knowledge store failed");
        pairs.emplace_back(*question, *answer);
    }
    // add() takes the lock itself; holding it here would deadlock.
    add(pairs);
    return test::ServiceReply::envelope(nullptr);
}

test::ServiceReply SandboxKnowledgeBase::update(const test::RecordedRequest& request)
{
    const Json body = Json::parse(request.body, nullptr, false);
    const auto id = knowledgeText(body, "id");
    const auto question = knowledgeText(body, "q");
    const auto answer = knowledgeText(body, "a");
    // A missing id gets the same answer as an empty text. Texts are checked before the lookup, so
    // a blank answer for an unknown id is refused here and not with 404.
    if (!id || !question || !answer || blank(*question) || blank(*answer))
        return refusedAsEmpty();
    if (holdsFailure(*question) || holdsFailure(*answer))
        return failure(500, "knowledge update failed");
    const std::lock_guard lock(m_mutex);
    const auto item = std::ranges::find_if(m_items, [&](const Item& kept) { return kept.id == *id; });
    if (item == m_items.end())
        return failure(404, "no such knowledge item");
    // Changed in place, so the item keeps its id and its position in the list.
    item->question = *question;
    item->answer = *answer;
    return test::ServiceReply::envelope(nullptr);
}

test::ServiceReply SandboxKnowledgeBase::remove(const test::RecordedRequest& request)
{
    const Json body = Json::parse(request.body, nullptr, false);
    if (!body.is_object() || !body.contains("ids") || !body["ids"].is_array())
        return failure(400, "send ids");
    const std::lock_guard lock(m_mutex);
    // Unknown ids and entries that are not strings are passed over, so repeating a deletion
    // succeeds as well.
    for (const Json& id : body["ids"]) {
        if (id.is_string())
            std::erase_if(m_items, [&](const Item& kept) { return kept.id == id.get<std::string>(); });
    }
    return test::ServiceReply::envelope(nullptr);
}

} // namespace vantoro::sandbox
