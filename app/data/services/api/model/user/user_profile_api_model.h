#pragma once

#include "domain/models/user/user_profile.h"
#include "utils/json.h"
#include "utils/result.h"

#include <QString>

namespace vantoro {

// The signed-in user's profile on the wire.
struct UserProfileApiModel {
    QString id{};
    QString phone{};
    // Empty when the service sends none or null.
    QString email{};
    // Empty when the service sends none or null.
    QString analyticsDistinctId{};

    [[nodiscard]] static QString typeName() { return u"UserProfileApiModel"_qs; }
    // "user_id" and "phone" must be texts.
    [[nodiscard]] static Result<UserProfileApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
    // The analytics id stays behind: it is no part of the profile the app shows.
    [[nodiscard]] UserProfile toDomain() const;
    friend bool operator==(const UserProfileApiModel&, const UserProfileApiModel&) = default;
};

size_t qHash(const UserProfileApiModel& model, size_t seed = 0) noexcept;

} // namespace vantoro
