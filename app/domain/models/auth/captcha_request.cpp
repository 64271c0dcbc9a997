/*
 * Gives the captcha proof a text form and a hash, both built from the two fields that equality
 * compares.
 */
#include "domain/models/auth/captcha_request.h"

#include "utils/text_form.h"

#include <QHashFunctions>

namespace vantoro {

QString CaptchaRequest::toString() const
{
    return textForm("CaptchaRequest", {{"ticket", ticket}, {"randstr", randstr}});
}

size_t qHash(const CaptchaRequest& captcha, size_t seed) noexcept
{
    return qHashMulti(seed, captcha.ticket, captcha.randstr);
}

} // namespace vantoro
