#pragma once

#include "domain/models/auth/captcha_request.h"
#include "utils/json.h"
#include "utils/result.h"

#include <QString>

namespace vantoro {

// The captcha proof on the wire. The code request names `randstr` "rand_string" in its body.
struct CaptchaRequestApiModel {
    QString ticket{};
    QString randstr{};

    [[nodiscard]] static Result<CaptchaRequestApiModel> fromJson(const Json& json);
    [[nodiscard]] Json toJson() const;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const CaptchaRequestApiModel&, const CaptchaRequestApiModel&) = default;
};

size_t qHash(const CaptchaRequestApiModel& model, size_t seed = 0) noexcept;

[[nodiscard]] CaptchaRequestApiModel toApiModel(const CaptchaRequest& captcha);

} // namespace vantoro
