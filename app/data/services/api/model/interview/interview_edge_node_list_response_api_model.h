#pragma once

#include "data/services/api/model/interview/interview_edge_node_api_model.h"
#include "utils/result.h"

#include <QList>

namespace vantoro {

// The processing nodes, in the service's order.
struct InterviewEdgeNodeListResponseApiModel {
    QList<InterviewEdgeNodeApiModel> nodes{};

    // "nodes" that is not a list reads as no nodes. Fails only when `json` is not an object.
    [[nodiscard]] static Result<InterviewEdgeNodeListResponseApiModel> fromJson(const Json& json);

    friend bool operator==(const InterviewEdgeNodeListResponseApiModel&, const InterviewEdgeNodeListResponseApiModel&)
        = default;
};

} // namespace vantoro
