#pragma once

#include <QString>

namespace vantoro {

// The proof the captcha page yields; the code request carries it to the service.
struct CaptchaRequest {
    QString ticket{};
    QString randstr{};

    [[nodiscard]] QString toString() const;
    friend bool operator==(const CaptchaRequest&, const CaptchaRequest&) = default;
};

size_t qHash(const CaptchaRequest& captcha, size_t seed = 0) noexcept;

} // namespace vantoro
