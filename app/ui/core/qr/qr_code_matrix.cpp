/*
 * Encodes a text with libqrencode and copies the result into a byte array of its own, one byte per
 * module.
 */
#include "ui/core/qr/qr_code_matrix.h"

#include <qrencode.h>

#include <memory>

namespace vantoro {

QrCodeMatrix::QrCodeMatrix(int size, QByteArray modules)
    : m_size(size)
    , m_modules(std::move(modules))
{
}

std::optional<QrCodeMatrix> QrCodeMatrix::encode(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // Byte mode keeps every character as written; the version grows with the text.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    // The library returns null on failure, as when the text is too long.
    if (!code)
        return std::nullopt;
    QByteArray modules(qsizetype(code->width) * code->width, 0);
    // Only the lowest bit of a library byte tells dark from light. The other bits are masked off
    // because isDark treats any nonzero byte as dark.
    for (qsizetype i = 0; i < modules.size(); ++i)
        modules[i] = static_cast<char>(code->data[i] & 1);
    return QrCodeMatrix(code->width, std::move(modules));
}

} // namespace vantoro
