#pragma once

#include "data/services/api/model/interview/interview_model_tier_api_model.h"

#include <QList>

namespace vantoro {

// The model tiers the service offers and the id of its default tier.
struct InterviewModelTiersResponseApiModel {
    QList<InterviewModelTierApiModel> tiers{};
    QString defaultTier{};

    // "tiers" that is not a list reads as none, and its entries that are not objects are
    // skipped; a tier of the wrong shape, or a "default_tier" that is not text, fails the
    // whole reply. Without "default_tier" the default is "speed".
    [[nodiscard]] static Result<InterviewModelTiersResponseApiModel> fromJson(const Json& json);

    friend bool operator==(const InterviewModelTiersResponseApiModel&, const InterviewModelTiersResponseApiModel&)
        = default;
};

} // namespace vantoro
