/*
 * Reads the captcha page as strict UTF-8 and keeps its text, so that one success spares later
 * calls the file access and the decoding.
 */
#include "data/services/local/html_loader.h"

#include "utils/strict_utf8.h"

#include <QFile>

namespace vantoro {

HtmlLoader::HtmlLoader(QString captchaPath)
    : m_captchaPath(std::move(captchaPath))
{
}

QCoro::Task<Result<QString>> HtmlLoader::loadCaptchaHtml()
{
    if (!m_captchaHtml) {
        Result<QString> loaded = read();
        if (loaded.error())
            co_return loaded;
        // Reached only after a successful read: a failure leaves this empty, so the next call
        // tries the file again.
        m_captchaHtml = loaded.value();
    }
    co_return Ok{*m_captchaHtml};
}

Result<QString> HtmlLoader::read() const
{
    QFile file(m_captchaPath);
    if (!file.open(QIODevice::ReadOnly))
        return Error{makeFailure<StorageException>(u"Cannot read "_qs + m_captchaPath + u": "_qs + file.errorString())};
    const QByteArray bytes = file.readAll();
    std::optional<QString> text = decodeStrictUtf8(bytes);
    if (!text)
        return Error{makeFailure<FormatException>(u"Page is not valid UTF-8"_qs, m_captchaPath)};
    return Ok{std::move(*text)};
}

} // namespace vantoro
