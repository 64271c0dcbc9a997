#pragma once

#include <QString>
#include <QUrl>

namespace vantoro {

// What the captcha page needs of the outside captcha service: the script that runs the
// challenge and the app's id with the service.
struct CaptchaPageSettings {
    QUrl scriptUrl{};
    QString appId{};
};

// An address the captcha view may run code from: HTTPS, or plain HTTP only on this
// machine (the test service and the local sandbox).
[[nodiscard]] bool isTrustedCaptchaAddress(const QUrl& url);

} // namespace vantoro
