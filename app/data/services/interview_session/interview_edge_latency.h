#pragma once

#include <chrono>
#include <optional>

namespace vantoro {

enum class InterviewEdgeLatencyPhase {
    idle,
    measuring,
    measured,
};

// The measured latency of one processing node. Default-constructed: not measured.
struct InterviewEdgeLatency {
    InterviewEdgeLatencyPhase phase = InterviewEdgeLatencyPhase::idle;
    // The shortest measured request time.
    std::optional<std::chrono::milliseconds> duration{};

    // Measured, and no attempt got an answer.
    [[nodiscard]] bool isUnreachable() const { return phase == InterviewEdgeLatencyPhase::measured && !duration; }

    friend bool operator==(const InterviewEdgeLatency&, const InterviewEdgeLatency&) = default;
};

} // namespace vantoro
