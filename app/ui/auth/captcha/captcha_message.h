#pragma once

#include "domain/models/auth/captcha_request.h"

#include <QString>

#include <variant>

namespace vantoro {

// Why a captcha attempt gave no proof; never shown to the user.
struct CaptchaFailure {
    QString message{};

    friend bool operator==(const CaptchaFailure&, const CaptchaFailure&) = default;
};

using CaptchaOutcome = std::variant<CaptchaRequest, CaptchaFailure>;

// Reads one message of the captcha page: a JSON object whose number "ret" is 0 with the
// texts "ticket" and "randstr" for a passed challenge, 4 when the user cancelled, and
// anything else for a failure described by "errorCode".
[[nodiscard]] CaptchaOutcome readCaptchaMessage(const QString& text);

} // namespace vantoro
