#pragma once

#include "utils/json.h"

#include <QString>

namespace vantoro {

// One professional term as the service stores it.
struct InterviewHotwordApiModel {
    qint64 id = 0;
    QString text{};

    // Lenient: never fails.
    [[nodiscard]] static InterviewHotwordApiModel fromJson(const Json& json);

    friend bool operator==(const InterviewHotwordApiModel&, const InterviewHotwordApiModel&) = default;
};

} // namespace vantoro
