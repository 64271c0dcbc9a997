#pragma once

#include "data/services/api/model/interview/interview_hotword_api_model.h"
#include "utils/result.h"

#include <QList>

namespace vantoro {

// The user's professional terms, in the service's order.
struct InterviewHotwordListResponseApiModel {
    QList<InterviewHotwordApiModel> items{};

    // Lenient; fails only when `json` is not an object.
    [[nodiscard]] static Result<InterviewHotwordListResponseApiModel> fromJson(const Json& json);

    friend bool operator==(const InterviewHotwordListResponseApiModel&, const InterviewHotwordListResponseApiModel&)
        = default;
};

} // namespace vantoro
