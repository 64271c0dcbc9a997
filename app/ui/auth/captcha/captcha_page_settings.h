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

} // namespace vantoro
