/*
 * Decodes the bytes in one call and drops the whole text if the decoder met an error.
 */
#include "utils/strict_utf8.h"

#include <QStringDecoder>

namespace vantoro {

std::optional<QString> decodeStrictUtf8(QByteArrayView bytes)
{
    // Stateless turns a sequence cut off at the end into an error instead of input kept for a
    // later call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace vantoro
