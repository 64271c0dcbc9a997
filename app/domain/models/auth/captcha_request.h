#pragma once

#include <QString>

namespace vantoro {

// The proof the captcha page yields; the code request carries it to the service.
struct CaptchaRequest {
    QString ticket{};
    QString randstr{};

    friend bool operator==(const CaptchaRequest&, const CaptchaRequest&) = default;
};

} // namespace vantoro
