#pragma once

#include "utils/exception.h"
#include "utils/result.h"

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <optional>

namespace vantoro {

// Times plain requests to a processing node's ping address.
class InterviewEdgeLatencyProbe {
public:
    virtual ~InterviewEdgeLatencyProbe() = default;

    // The shortest measured request time; none when every measured attempt failed.
    [[nodiscard]] virtual QCoro::Task<Result<std::optional<std::chrono::microseconds>>> measure(QString address) = 0;
    // Further measurements fail with `InterviewEdgeLatencyProbeClosedException`; a second call does nothing.
    virtual void close() = 0;
};

// A measurement asked of a probe that was closed.
class InterviewEdgeLatencyProbeClosedException final : public Exception {
public:
    [[nodiscard]] QString toString() const override { return u"InterviewEdgeLatencyProbe is closed"_qs; }
};

} // namespace vantoro
