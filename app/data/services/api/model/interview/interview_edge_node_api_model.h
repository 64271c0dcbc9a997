#pragma once

#include "utils/json.h"

#include <QString>

#include <optional>

namespace vantoro {

// One processing node as the service lists it.
struct InterviewEdgeNodeApiModel {
    QString id{};
    QString region{};
    QString publicWsUrl{};
    QString pingUrl{};
    QString status{};
    bool healthy = false;
    bool alive = false;
    bool ready = false;
    bool readinessChecked = false;
    std::optional<qint64> lastCheckedAtMs{};
    std::optional<qint64> lastHealthyAtMs{};
    std::optional<QString> error{};

    // Lenient: never fails; a missing "status" reads as "unknown".
    [[nodiscard]] static InterviewEdgeNodeApiModel fromJson(const Json& json);

    friend bool operator==(const InterviewEdgeNodeApiModel&, const InterviewEdgeNodeApiModel&) = default;
};

} // namespace vantoro
