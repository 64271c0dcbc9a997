/*
 * Turns the tier listing into a response value: each object entry goes through the tier's own
 * parser in reply order, and the reader decides at the end whether its own reads succeeded.
 */
#include "data/services/api/model/interview/interview_model_tiers_response_api_model.h"

#include "utils/json_object_reader.h"

namespace vantoro {

Result<InterviewModelTiersResponseApiModel> InterviewModelTiersResponseApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, u"InterviewModelTiersResponseApiModel"_qs);
    InterviewModelTiersResponseApiModel response{.tiers = {}, .defaultTier = reader.text("default_tier", u"speed"_qs)};
    if (const Json* tiers = reader.present("tiers"); tiers && tiers->is_array()) {
        for (const Json& entry : *tiers) {
            if (!entry.is_object())
                continue;
            auto tier = InterviewModelTierApiModel::fromJson(entry);
            // Returns at once, so a broken tier is reported ahead of a bad "default_tier", which
            // surfaces only in finish.
            if (tier.error())
                return *tier.error();
            response.tiers.append(tier.value());
        }
    }
    return reader.finish(std::move(response));
}

} // namespace vantoro
