/*
 * Reads the result of a term generation: three counts and the terms themselves.
 */
#include "data/services/api/model/interview/interview_hotword_generation_api_model.h"

#include "data/services/api/model/interview/interview_feature_api_models.h"

namespace vantoro {

Result<InterviewHotwordGenerationApiModel> InterviewHotwordGenerationApiModel::fromJson(const Json& json)
{
    return readJsonObject<InterviewHotwordGenerationApiModel>(
        json, u"InterviewHotwordGenerationApiModel"_qs, [](const Json& object) {
            // The counts are taken as sent and not checked against `items`, which may be shorter
            // because elements that are not objects are skipped. A missing count reads as 0.
            return InterviewHotwordGenerationApiModel{
                .termCount = intFromJson(jsonMember(object, "term_count")),
                .addedCount = intFromJson(jsonMember(object, "added_count")),
                .skippedCount = intFromJson(jsonMember(object, "skipped_count")),
                .items
                = modelList<InterviewHotwordApiModel>(jsonMember(object, "items"), &InterviewHotwordApiModel::fromJson),
            };
        });
}

} // namespace vantoro
