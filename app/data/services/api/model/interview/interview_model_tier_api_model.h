#pragma once

#include "utils/json.h"
#include "utils/result.h"

#include <QString>

namespace vantoro {

// One model tier as the service offers it.
struct InterviewModelTierApiModel {
    QString id{};
    QString label{};
    QString shortLabel{};
    QString description{};
    bool enabled = true;
    qint64 order = 0;
    bool isDefault = false;

    // Strict about kinds, unlike the other interview replies: a member of the wrong kind
    // fails. Missing or null members take their defaults; the label defaults to the id, the
    // short label to the label.
    [[nodiscard]] static Result<InterviewModelTierApiModel> fromJson(const Json& json);

    friend bool operator==(const InterviewModelTierApiModel&, const InterviewModelTierApiModel&) = default;
};

} // namespace vantoro
