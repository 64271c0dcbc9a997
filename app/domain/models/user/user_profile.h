#pragma once

#include "utils/json.h"
#include "utils/result.h"

#include <QString>

namespace vantoro {

// The signed-in user as the rest of the app sees them.
struct UserProfile {
    QString id{};
    QString phone{};
    QString email{};

    [[nodiscard]] static QString typeName() { return u"UserProfile"_qs; }
    // Every member is required text.
    [[nodiscard]] static Result<UserProfile> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const UserProfile&, const UserProfile&) = default;
};

size_t qHash(const UserProfile& profile, size_t seed = 0) noexcept;

} // namespace vantoro
