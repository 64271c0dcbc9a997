/*
 * Reads one term; an "id" of "42" gives 42, and a missing one gives 0, the same as a real 0.
 */
#include "data/services/api/model/interview/interview_hotword_api_model.h"

#include "data/services/api/model/interview/interview_feature_api_models.h"

namespace vantoro {

InterviewHotwordApiModel InterviewHotwordApiModel::fromJson(const Json& json)
{
    return InterviewHotwordApiModel{
        .id = intFromJson(jsonMember(json, "id")),
        .text = jsonTextForm(jsonMember(json, "text")),
    };
}

} // namespace vantoro
