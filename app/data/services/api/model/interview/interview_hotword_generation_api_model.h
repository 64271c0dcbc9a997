#pragma once

#include "data/services/api/model/interview/interview_hotword_api_model.h"
#include "utils/result.h"

#include <QList>

namespace vantoro {

// The terms the service generated from a resume and a job description.
struct InterviewHotwordGenerationApiModel {
    qint64 termCount = 0;
    qint64 addedCount = 0;
    qint64 skippedCount = 0;
    QList<InterviewHotwordApiModel> items{};

    // Lenient; fails only when `json` is not an object.
    [[nodiscard]] static Result<InterviewHotwordGenerationApiModel> fromJson(const Json& json);

    friend bool operator==(const InterviewHotwordGenerationApiModel&, const InterviewHotwordGenerationApiModel&)
        = default;
};

} // namespace vantoro
