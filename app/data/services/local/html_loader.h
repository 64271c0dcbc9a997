#pragma once

#include "utils/result.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace vantoro {

// Reads the captcha page that ships inside the app.
class HtmlLoader {
public:
    explicit HtmlLoader(QString captchaPath = u":/assets/captcha.html"_qs);

    // The whole page as text. A storage `Error` when it cannot be read, a format `Error`
    // when it is not UTF-8. The first successful read is kept, so later calls do not read again.
    [[nodiscard]] QCoro::Task<Result<QString>> loadCaptchaHtml();

private:
    [[nodiscard]] Result<QString> read() const;

    QString m_captchaPath;
    std::optional<QString> m_captchaHtml;
};

} // namespace vantoro
