/*
 * Converts the user profile between JSON and its fields under the same three key names, and gives
 * it a text form and a hash.
 */
#include "domain/models/user/user_profile.h"

#include "utils/json_object_reader.h"
#include "utils/text_form.h"

#include <QHashFunctions>

namespace vantoro {

Result<UserProfile> UserProfile::fromJson(const Json& json)
{
    JsonObjectReader reader(json, typeName());
    return reader.finish(UserProfile{
        .id = reader.requiredText("id"),
        .phone = reader.requiredText("phone"),
        .email = reader.requiredText("email"),
    });
}

Json UserProfile::toJson() const
{
    return Json{{"id", id.toStdString()}, {"phone", phone.toStdString()}, {"email", email.toStdString()}};
}

QString UserProfile::toString() const
{
    return textForm("UserProfile", {{"id", id}, {"phone", phone}, {"email", email}});
}

size_t qHash(const UserProfile& profile, size_t seed) noexcept
{
    // Covers the same fields that operator== compares, so equal profiles hash alike.
    return qHashMulti(seed, profile.id, profile.phone, profile.email);
}

} // namespace vantoro
