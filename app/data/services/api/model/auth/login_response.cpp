/*
 * Reads and writes the sign-in reply and gives it a text form without the token. Only the token is
 * required; a reply without an analytics id still succeeds.
 */
#include "data/services/api/model/auth/login_response.h"

#include "utils/json_object_reader.h"
#include "utils/text_form.h"

#include <QHashFunctions>

namespace vantoro {

Result<LoginResponse> LoginResponse::fromJson(const Json& json)
{
    JsonObjectReader reader(json, typeName());
    return reader.finish(LoginResponse{
        .token = reader.requiredText("token"),
        .analyticsDistinctId = reader.text("analytics_distinct_id"),
    });
}

Json LoginResponse::toJson() const
{
    // Unlike the text form, this holds the real token, so it must not be logged.
    return Json{{"token", token.toStdString()}, {"analytics_distinct_id", analyticsDistinctId.toStdString()}};
}

QString LoginResponse::toString() const
{
    // Text forms end up in logs and error texts; the session token must not.
    return textForm("LoginResponse", {{"token", u"<redacted>"_qs}, {"analyticsDistinctId", analyticsDistinctId}});
}

// Covers both compared fields, so equal replies hash alike.
size_t qHash(const LoginResponse& response, size_t seed) noexcept
{
    return qHashMulti(seed, response.token, response.analyticsDistinctId);
}

} // namespace vantoro
