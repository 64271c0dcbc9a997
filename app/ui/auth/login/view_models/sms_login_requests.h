#pragma once

#include "domain/models/auth/captcha_request.h"

#include <QString>

namespace vantoro {

// What asking for a code takes: the full phone number (the dial code with its "+", then the
// digits, no separator) and the captcha proof. From QML: {phone, ticket, randstr}.
struct SmsCodeRequest {
    QString phone{};
    CaptchaRequest captcha{};

    friend bool operator==(const SmsCodeRequest&, const SmsCodeRequest&) = default;
};

// What signing in with a code takes: the full phone number and the six digits of the code.
// From QML: {phone, code}.
struct SmsLoginRequest {
    QString phone{};
    QString code{};

    friend bool operator==(const SmsLoginRequest&, const SmsLoginRequest&) = default;
};

// Lets the commands take both requests as plain JavaScript objects; safe to call more than once.
void registerSmsLoginRequestConversions();

} // namespace vantoro
