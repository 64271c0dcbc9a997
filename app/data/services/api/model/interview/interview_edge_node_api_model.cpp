/*
 * Reads one processing node member by member with the lenient readers, so a damaged member costs
 * only its own value.
 */
#include "data/services/api/model/interview/interview_edge_node_api_model.h"

#include "data/services/api/model/interview/interview_feature_api_models.h"

namespace vantoro {

InterviewEdgeNodeApiModel InterviewEdgeNodeApiModel::fromJson(const Json& json)
{
    // Refers into `json` or to the shared null, so nothing is copied. A null "status" counts as
    // missing and gives "unknown", but an empty text stays empty.
    const Json& status = jsonMember(json, "status");
    // The four flags need a real boolean: "healthy": "true" or 1 reads as false, so a doubtful
    // node is not taken for a healthy one.
    return InterviewEdgeNodeApiModel{
        .id = jsonTextForm(jsonMember(json, "id")),
        .region = jsonTextForm(jsonMember(json, "region")),
        .publicWsUrl = jsonTextForm(jsonMember(json, "public_ws_url")),
        .pingUrl = jsonTextForm(jsonMember(json, "ping_url")),
        .status = status.is_null() ? u"unknown"_qs : jsonTextForm(status),
        .healthy = isJsonTrue(jsonMember(json, "healthy")),
        .alive = isJsonTrue(jsonMember(json, "alive")),
        .ready = isJsonTrue(jsonMember(json, "ready")),
        .readinessChecked = isJsonTrue(jsonMember(json, "readiness_checked")),
        .lastCheckedAtMs = nullableIntFromJson(jsonMember(json, "last_checked_at_ms")),
        .lastHealthyAtMs = nullableIntFromJson(jsonMember(json, "last_healthy_at_ms")),
        .error = nullableString(jsonMember(json, "error")),
    };
}

} // namespace vantoro
