/*
 * Serves canned interview data over a fake service, in two flavours. `installOn` registers fixed
 * replies for model tiers, nodes, hotwords, session preparation and, if asked, resumes; writes to
 * these are acknowledged without changing what later reads return. `installSandboxCatalogOn`
 * registers nodes with real ping delays and a hotword list that does remember what it is sent. The
 * helpers above them build the JSON, and replies that carry ping addresses use the service's own
 * base address.
 */
#include "support/fake_interview_routes.h"

#include <QUrlQuery>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace vantoro::test {

namespace {

using Json = nlohmann::ordered_json;

// 2026-01-01T09:00:00Z
constexpr qint64 kUpdatedAtMs = 1767258000000;

// The entries vary on purpose of coverage: they are not in `order` sequence, "speed" has no
// `short_label` or `enabled`, and "legacy" is disabled although its order is lowest. Sorted by
// `order` they read legacy, speed, pro; without the disabled one, speed, pro.
Json modelTiers()
{
    return {
        {"tiers",
         Json::array({
             {{"id", "pro"},
              {"label", "Pro"},
              {"short_label", "Pro"},
              {"description", "Deeper answers for technical rounds"},
              {"enabled", true},
              {"order", 2},
              {"is_default", false}},
             {{"id", "speed"},
              {"label", "Speed"},
              {"description", "The fastest answers"},
              {"order", 1},
              {"is_default", true}},
             {{"id", "legacy"}, {"label", "Legacy"}, {"enabled", false}, {"order", 0}},
         })},
        {"default_tier", "speed"},
    };
}

// `healthy` drives the status, readiness, last healthy time and error together, so a node cannot
// contradict itself. An unhealthy node is still alive, with a null healthy time and an error text.
// The `.invalid` domain is reserved, so the socket address reaches no real host.
Json edgeNode(const char* id, const char* region, const QUrl& pingUrl, bool healthy)
{
    return {
        {"id", id},
        {"region", region},
        {"public_ws_url", "wss://" + std::string(id) + ".edge.invalid/ws"},
        {"ping_url", pingUrl.toString().toStdString()},
        {"status", healthy ? "online" : "degraded"},
        {"healthy", healthy},
        {"alive", true},
        {"ready", healthy},
        {"readiness_checked", true},
        {"last_checked_at_ms", kUpdatedAtMs},
        {"last_healthy_at_ms", healthy ? Json(kUpdatedAtMs) : Json()},
        {"error", healthy ? Json() : Json("slow upstream")},
    };
}

// The latency probe only times the ping requests, so an unscripted path of the service does.
Json edgeNodes(const QUrl& serviceUrl)
{
    return {{"nodes",
             Json::array({
                 edgeNode("sh-1", "cn-shanghai", serviceUrl.resolved(QUrl(u"/ping/sh-1"_qs)), true),
                 edgeNode("sg-1", "ap-singapore", serviceUrl.resolved(QUrl(u"/ping/sg-1"_qs)), false),
             })}};
}

Json hotwordItems(std::initializer_list<std::pair<int, const char*>> items)
{
    // Starts as an array so that no items give an empty list and not null.
    Json list = Json::array();
    for (const auto& [id, text] : items)
        list.push_back({{"id", id}, {"text", text}});
    return list;
}

Json hotwords()
{
    return {{"term_count", 2}, {"items", hotwordItems({{1, "Kubernetes"}, {2, "gRPC"}})}};
}

// Both items have id 0, unlike the stored hotwords, so only the text tells them apart. The counts
// agree as 2 added plus 1 skipped, 3 in all.
Json generatedHotwords()
{
    return {{"term_count", 3},
            {"added_count", 2},
            {"skipped_count", 1},
            {"items", hotwordItems({{0, "Raft"}, {0, "Prometheus"}})}};
}

// Mixes filled sections with the empty forms a reader has to cope with: empty strings, an empty
// project list and null custom sections.
Json resumeDocument()
{
    return {
        {"personal_info",
         {{"avatar", ""},
          {"name", "Lin Chen"},
          {"phone", "13800000000"},
          {"email", "lin.chen@example.com"},
          {"other", ""}}},
        {"professional_experience",
         Json::array({{{"company", "Harbor Labs"},
                       {"position", "Backend engineer"},
                       {"duration", "2021 - 2025"},
                       {"location", "Shanghai"},
                       {"description", "Built the payment service."}}})},
        {"education",
         Json::array({{{"institution", "Fudan University"},
                       {"location", "Shanghai"},
                       {"degree_program", "BSc Computer Science"},
                       {"duration", "2017 - 2021"},
                       {"description", ""}}})},
        {"projects", Json::array()},
        {"custom_sections", nullptr},
    };
}

// The id is added to the update time, so records with different ids have different times: id 7 is
// one millisecond newer than id 6. Without a document, `resume` is null, as in the list and create
// replies.
Json resumeRecord(int id, const char* title, bool withDocument)
{
    return {
        {"id", id},
        {"resume_id", id},
        {"legacy_thread_id", nullptr},
        {"title", title},
        {"update_at", kUpdatedAtMs + id},
        {"context_dtime", nullptr},
        {"resume", withDocument ? resumeDocument() : Json()},
    };
}

// Matched by position with `kResumeIds`, so both need the same order. The first two are listed;
// the third is the one that creating a resume returns.
constexpr std::array kResumeTitles{"Backend engineer", "Product manager", "New resume"};

// The sandbox's regions: a node, where its ping answers, and after how long.
struct SandboxNode {
    const char* id;
    const char* region;
    const char* pingPath; // on the service; empty: a port that refuses connections
    int pingDelayMs;
    bool ready;
    bool readinessChecked;
};

// Three ready nodes differ only in delay, 30, 180 and 450 ms. "sh-2" and "sg-2" ping as fast as
// "bj-1", so only their readiness sets them apart, and "hk-1" claims to be ready but cannot be
// pinged.
constexpr std::array kSandboxNodes{
    SandboxNode{"bj-1", "cn-beijing", "/ping/bj-1", 30, true, true},
    SandboxNode{"fra-1", "eu-frankfurt", "/ping/fra-1", 180, true, true},
    SandboxNode{"usw-1", "us-west", "/ping/usw-1", 450, true, true},
    SandboxNode{"sh-2", "cn-shanghai", "/ping/sh-2", 30, false, true},
    SandboxNode{"sg-2", "ap-singapore", "/ping/sg-2", 30, false, false},
    SandboxNode{"hk-1", "cn-hongkong", "", 0, true, true},
};

Json sandboxNodes(const QUrl& serviceUrl)
{
    Json nodes = Json::array();
    for (const SandboxNode& node : kSandboxNodes) {
        const std::string ping = *node.pingPath != '\0'
            ? serviceUrl.resolved(QUrl(QString::fromLatin1(node.pingPath))).toString().toStdString()
            : std::string("http://127.0.0.1:1/ping");
        // An unchecked node outranks the ready flag: "sg-2" is "unknown" with healthy, alive and
        // ready all false. "sh-2" was checked but is not ready, so it is "warming_up", healthy and
        // alive with ready false. The others are "online".
        nodes.push_back({
            {"id", node.id},
            {"region", node.region},
            {"public_ws_url", "wss://" + std::string(node.id) + ".edge.invalid/ws"},
            {"ping_url", ping},
            {"status",
             !node.readinessChecked ? "unknown"
                 : node.ready       ? "online"
                                    : "warming_up"},
            {"healthy", node.readinessChecked},
            {"alive", node.readinessChecked},
            {"ready", node.ready && node.readinessChecked},
            {"readiness_checked", node.readinessChecked},
        });
    }
    return nodes;
}

// Terms the sandbox would suggest from a resume, and a few more for a job description.
Json generatedFor(const Json& request)
{
    // `dump` turns a numeric id into its digits, and a missing one counts as 0. A request with
    // resume 7 and job description attempt 3 yields "Resume-7", "Kafka" and "JD-3" with a term
    // count of 3; without the attempt, the first two and a count of 2.
    const std::string resume = request.value("resume_id", Json(0)).dump();
    Json items = Json::array({{{"id", 0}, {"text", "Resume-" + resume}}, {{"id", 0}, {"text", "Kafka"}}});
    // The check has to come first, because indexing a const object with an absent key is
    // undefined.
    if (request.contains("jd_analysis_attempt_id"))
        items.push_back({{"id", 0}, {"text", "JD-" + request["jd_analysis_attempt_id"].dump()}});
    return {{"term_count", items.size()}, {"added_count", 0}, {"skipped_count", 0}, {"items", items}};
}

} // namespace

void FakeInterviewRoutes::installOn(FakeService& service) const
{
    service.route("GET", "/api/interview/model_tiers", ServiceReply::envelope(modelTiers()));
    service.route("GET", "/api/interview/session/edge_nodes", ServiceReply::envelope(edgeNodes(service.baseUrl())));
    service.route("GET", "/api/interview/hotwords", ServiceReply::envelope(hotwords()));
    service.route("PUT", "/api/interview/hotwords", ServiceReply::envelope(hotwords()));
    service.route("POST", "/api/interview/hotwords/generate", ServiceReply::envelope(generatedHotwords()));
    // The token and socket address are copied when the route is installed, so later changes to
    // those fields do not reach it. Each request starts from a fresh copy of the address, which
    // keeps one request's translation target out of the next.
    service.respond("POST", "/api/interview/session/edge_prepare",
                    [token = edgeSessionToken, socket = edgeSocketUrl](const RecordedRequest& request) {
                        // The node hears of a translation target through its address, as it
                        // hears nothing else of the prepare call.
                        QUrl node = socket;
                        for (const auto& [key, value] : request.query()) {
                            if (key == u"translateTo") {
                                // Starts from the query the address already has, so existing
                                // parameters survive. For a socket address ending in "/ws",
                                // `translateTo=en` gives "/ws?translateTo=en".
                                QUrlQuery target(node);
                                target.addQueryItem(key, value);
                                node.setQuery(target);
                            }
                        }
                        // The expiry is ten minutes (600000 ms) after the fixed time above, not
                        // after the request.
                        return ServiceReply::envelope({
                            {"session_id", 9001},
                            {"context_id", 42},
                            {"edge_session_token", token.toStdString()},
                            {"edge_token_expires_at_ms", kUpdatedAtMs + 600000},
                            {"edge_ws_url", node.toString().toStdString()},
                            {"edge_node_id", "sh-1"},
                            {"edge_region", "cn-shanghai"},
                        });
                    });

    // Without the flag, none of the resume routes below are registered.
    if (!resumes)
        return;
    service.route("GET", "/api/resumes",
                  ServiceReply::envelope({{"total_pages", 1},
                                          {"resumes",
                                           Json::array({resumeRecord(kResumeIds[0], kResumeTitles[0], false),
                                                        resumeRecord(kResumeIds[1], kResumeTitles[1], false)})}}));
    // Returns the third record whatever the body says. That id is also covered by the loop below,
    // so a client can open, change or delete what it just created, but the list keeps its two
    // entries.
    service.route("POST", "/api/resumes", ServiceReply::envelope(resumeRecord(kResumeIds[2], kResumeTitles[2], false)));
    for (std::size_t i = 0; i < kResumeIds.size(); ++i) {
        const std::string path = "/api/resumes/" + std::to_string(kResumeIds.at(i));
        service.route("GET", path, ServiceReply::envelope(resumeRecord(kResumeIds.at(i), kResumeTitles.at(i), true)));
        service.route("PATCH", path, ServiceReply::envelope(nullptr));
        service.route("DELETE", path, ServiceReply::envelope(nullptr));
    }
}

// The node list and the three hotword routes here use the same methods and paths as those in
// `installOn`.
void FakeInterviewRoutes::installSandboxCatalogOn(FakeService& service) const
{
    service.route("GET", "/ping", ServiceReply::envelope(nullptr));
    service.route("GET", "/api/interview/session/edge_nodes",
                  ServiceReply::envelope({{"nodes", sandboxNodes(service.baseUrl())}}));
    for (const SandboxNode& node : kSandboxNodes) {
        // A node without a path pings a port outside this service, so there is nothing to
        // register.
        if (*node.pingPath == '\0')
            continue;
        // The fake service's own thread waits, as a far node's network would.
        service.respond("GET", node.pingPath, [delay = node.pingDelayMs](const RecordedRequest&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            return ServiceReply::envelope(nullptr);
        });
    }

    // The service keeps the terms it is given; the server's threads share them.
    auto terms = std::make_shared<std::pair<std::mutex, Json>>();
    // No lock is needed yet, since no handler has the list. The read and replace handlers each
    // hold the shared pointer, which keeps the terms and their mutex alive after this function
    // returns.
    terms->second = hotwords().at("items");
    const auto listOf = [](const Json& items) { return Json{{"term_count", items.size()}, {"items", items}}; };
    service.respond("GET", "/api/interview/hotwords", [terms, listOf](const RecordedRequest&) {
        const std::lock_guard lock(terms->first);
        return ServiceReply::envelope(listOf(terms->second));
    });
    service.respond("PUT", "/api/interview/hotwords", [terms, listOf](const RecordedRequest& request) {
        const Json sent = Json::parse(request.body, nullptr, false);
        // Malformed JSON is not an object, so it is refused here too. The order matters: `items`
        // may be indexed only once it is known to exist.
        if (!sent.is_object() || !sent.contains("items") || !sent["items"].is_array())
            return ServiceReply::envelope(nullptr, 400, "items must be a list");
        // The list is replaced, not merged, and sent ids are ignored in favour of 1, 2, 3 and so
        // on. Items 9 "Raft" and 4 "gRPC" come back as 1 "Raft" and 2 "gRPC". Duplicates stay, and
        // an item that is not an object becomes an empty text.
        Json kept = Json::array();
        for (const Json& item : sent["items"])
            kept.push_back({{"id", kept.size() + 1}, {"text", item.is_object() ? item.value("text", "") : ""}});
        // Locked only after the new list is complete, so readers see either the old list or the
        // new one and do not wait for parsing.
        const std::lock_guard lock(terms->first);
        terms->second = kept;
        return ServiceReply::envelope(listOf(kept));
    });
    // Suggestions are only returned, not stored. The hotword list stays as it was until the client
    // sends them back with a PUT.
    service.respond("POST", "/api/interview/hotwords/generate", [](const RecordedRequest& request) {
        const Json sent = Json::parse(request.body, nullptr, false);
        return sent.is_object() ? ServiceReply::envelope(generatedFor(sent))
                                : ServiceReply::envelope(nullptr, 400, "not JSON");
    });
}

} // namespace vantoro::test
