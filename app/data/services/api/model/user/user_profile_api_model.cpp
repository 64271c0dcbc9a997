/*
 * Turns the user profile reply into a model and back, and supplies its text form, hash and domain
 * copy. The wire keys are spelled out in both the reading and the writing function, which have to
 * stay in step.
 */
#include "data/services/api/model/user/user_profile_api_model.h"

#include "utils/json_object_reader.h"
#include "utils/text_form.h"

#include <QHashFunctions>

namespace vantoro {

Result<UserProfileApiModel> UserProfileApiModel::fromJson(const Json& json)
{
    JsonObjectReader reader(json, typeName());
    return reader.finish(UserProfileApiModel{
        .id = reader.requiredText("user_id"),
        .phone = reader.requiredText("phone"),
        // Accounts made without an e-mail address come back with null.
        .email = reader.text("email"),
        .analyticsDistinctId = reader.text("analytics_distinct_id"),
    });
}

Json UserProfileApiModel::toJson() const
{
    // An e-mail address that came as null goes back out as an empty text, so a round trip does not
    // restore the null.
    return Json{{"user_id", id.toStdString()},
                {"phone", phone.toStdString()},
                {"email", email.toStdString()},
                {"analytics_distinct_id", analyticsDistinctId.toStdString()}};
}

QString UserProfileApiModel::toString() const
{
    return textForm("UserProfileApiModel",
                    {{"id", id}, {"phone", phone}, {"email", email}, {"analyticsDistinctId", analyticsDistinctId}});
}

UserProfile UserProfileApiModel::toDomain() const
{
    return UserProfile{.id = id, .phone = phone, .email = email};
}

size_t qHash(const UserProfileApiModel& model, size_t seed) noexcept
{
    return qHashMulti(seed, model.id, model.phone, model.email, model.analyticsDistinctId);
}

} // namespace vantoro
