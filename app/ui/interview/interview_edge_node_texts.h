#pragma once

#include "data/services/interview_session/interview_edge_latency.h"
#include "domain/models/interview/interview_edge_node.h"

#include <QColor>
#include <QString>

#include <optional>

namespace vantoro {

// How a latency badge is painted; its colour carries the quality of the connection.
struct InterviewEdgeLatencyColors {
    QColor background;
    QColor text;

    friend bool operator==(const InterviewEdgeLatencyColors&, const InterviewEdgeLatencyColors&) = default;
};

// The user-facing name of a region identifier, in the current language; no identifier is the
// central service in Beijing.
[[nodiscard]] QString interviewEdgeRegionDisplayName(const QString& region);
// Why a node cannot be chosen, or none when it is healthy and ready.
[[nodiscard]] std::optional<QString> interviewEdgeNodeReadinessLabel(const InterviewEdgeNode& node);
[[nodiscard]] QString interviewEdgeLatencyText(const InterviewEdgeLatency& latency);
[[nodiscard]] InterviewEdgeLatencyColors interviewEdgeLatencyColors(const InterviewEdgeLatency& latency);

} // namespace vantoro
