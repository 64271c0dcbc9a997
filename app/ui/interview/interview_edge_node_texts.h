#pragma once

#include "data/services/interview_session/interview_edge_latency.h"
#include "domain/models/interview/interview_edge_node.h"

#include <QColor>
#include <QList>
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
// A listed node's name in the picker and wherever the choice shows: its region's display name,
// then, when the default route or another of `nodes` goes by the same name, its region (or its
// id, when that region is listed twice) to tell them apart.
[[nodiscard]] QString interviewEdgeNodeTitle(const InterviewEdgeNode& node, const QList<InterviewEdgeNode>& nodes);
// Why a node cannot be chosen, or none when it is healthy and ready.
[[nodiscard]] std::optional<QString> interviewEdgeNodeReadinessLabel(const InterviewEdgeNode& node);
[[nodiscard]] QString interviewEdgeLatencyText(const InterviewEdgeLatency& latency);
[[nodiscard]] InterviewEdgeLatencyColors interviewEdgeLatencyColors(const InterviewEdgeLatency& latency);

} // namespace vantoro
