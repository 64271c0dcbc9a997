#include "support/fake_interview_routes.h"

namespace vantoro::test {

namespace {

using Json = nlohmann::ordered_json;

// 2026-01-01T09:00:00Z
constexpr qint64 kUpdatedAtMs = 1767258000000;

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
    Json list = Json::array();
    for (const auto& [id, text] : items)
        list.push_back({{"id", id}, {"text", text}});
    return list;
}

Json hotwords()
{
    return {{"term_count", 2}, {"items", hotwordItems({{1, "Kubernetes"}, {2, "gRPC"}})}};
}

Json generatedHotwords()
{
    return {{"term_count", 3},
            {"added_count", 2},
            {"skipped_count", 1},
            {"items", hotwordItems({{0, "Raft"}, {0, "Prometheus"}})}};
}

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

constexpr std::array kResumeTitles{"Backend engineer", "Product manager", "New resume"};

} // namespace

void FakeInterviewRoutes::installOn(FakeService& service) const
{
    service.route("GET", "/api/interview/model_tiers", ServiceReply::envelope(modelTiers()));
    service.route("GET", "/api/interview/session/edge_nodes", ServiceReply::envelope(edgeNodes(service.baseUrl())));
    service.route("GET", "/api/interview/hotwords", ServiceReply::envelope(hotwords()));
    service.route("PUT", "/api/interview/hotwords", ServiceReply::envelope(hotwords()));
    service.route("POST", "/api/interview/hotwords/generate", ServiceReply::envelope(generatedHotwords()));
    service.route("POST", "/api/interview/session/edge_prepare",
                  ServiceReply::envelope({
                      {"session_id", 9001},
                      {"context_id", 42},
                      {"edge_session_token", edgeSessionToken.toStdString()},
                      {"edge_token_expires_at_ms", kUpdatedAtMs + 600000},
                      {"edge_ws_url", edgeSocketUrl.toString().toStdString()},
                      {"edge_node_id", "sh-1"},
                      {"edge_region", "cn-shanghai"},
                  }));

    service.route("GET", "/api/resumes",
                  ServiceReply::envelope({{"total_pages", 1},
                                          {"resumes",
                                           Json::array({resumeRecord(kResumeIds[0], kResumeTitles[0], false),
                                                        resumeRecord(kResumeIds[1], kResumeTitles[1], false)})}}));
    service.route("POST", "/api/resumes", ServiceReply::envelope(resumeRecord(kResumeIds[2], kResumeTitles[2], false)));
    for (std::size_t i = 0; i < kResumeIds.size(); ++i) {
        const std::string path = "/api/resumes/" + std::to_string(kResumeIds.at(i));
        service.route("GET", path, ServiceReply::envelope(resumeRecord(kResumeIds.at(i), kResumeTitles.at(i), true)));
        service.route("PATCH", path, ServiceReply::envelope(nullptr));
        service.route("DELETE", path, ServiceReply::envelope(nullptr));
    }
}

} // namespace vantoro::test
