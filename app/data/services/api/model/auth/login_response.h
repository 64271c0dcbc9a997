#pragma once

#include "utils/json.h"
#include "utils/result.h"

#include <QString>

namespace vantoro {

// What a completed sign-in yields: the session token and the account's analytics id.
struct LoginResponse {
    QString token{};
    // Empty when the service sent none.
    QString analyticsDistinctId{};

    [[nodiscard]] static QString typeName() { return u"LoginResponse"_qs; }
    // A missing or non-text "token" fails.
    [[nodiscard]] static Result<LoginResponse> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    // The token never appears in it.
    [[nodiscard]] QString toString() const;
    friend bool operator==(const LoginResponse&, const LoginResponse&) = default;
};

size_t qHash(const LoginResponse& response, size_t seed = 0) noexcept;

} // namespace vantoro
