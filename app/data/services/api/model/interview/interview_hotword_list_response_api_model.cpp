/*
 * Reads the user's terms by handing each object in "items" to the term model's reader.
 */
#include "data/services/api/model/interview/interview_hotword_list_response_api_model.h"

#include "data/services/api/model/interview/interview_feature_api_models.h"

namespace vantoro {

Result<InterviewHotwordListResponseApiModel> InterviewHotwordListResponseApiModel::fromJson(const Json& json)
{
    return readJsonObject<InterviewHotwordListResponseApiModel>(
        json, u"InterviewHotwordListResponseApiModel"_qs, [](const Json& object) {
            // A missing "items" gives an empty list and still succeeds, so it looks the same as a
            // user without terms.
            return InterviewHotwordListResponseApiModel{
                .items
                = modelList<InterviewHotwordApiModel>(jsonMember(object, "items"), &InterviewHotwordApiModel::fromJson),
            };
        });
}

} // namespace vantoro
