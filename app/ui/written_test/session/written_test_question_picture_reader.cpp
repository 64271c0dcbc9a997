/*
 * Turns a picture's text into bytes and the bytes into an image. Text that can't be decoded
 * returns an error, while bytes that hold no readable picture still return Ok with a null image,
 * so callers must check both.
 */
#include "written_test_question_picture_reader.h"

#include "utils/exception.h"

#include <QBuffer>
#include <QImageReader>

namespace vantoro {

namespace {

Result<QByteArray> pictureBase64Bytes(QStringView text)
{
    // The abort option makes one bad character fail the whole text, where the default would skip
    // it and yield damaged bytes.
    auto decoded = QByteArray::fromBase64Encoding(text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return Error{makeFailure<FormatException>(u"invalid Base64 image data"_qs)};
    return Ok{std::move(*decoded)};
}

Result<QByteArray> pictureBytesOf(QStringView text)
{
    const qsizetype comma = text.indexOf(u',');
    if (!text.trimmed().startsWith(u"data:"_qs, Qt::CaseInsensitive))
        return pictureBase64Bytes(comma < 0 ? text : text.mid(comma + 1));
    if (comma < 0)
        return Error{makeFailure<FormatException>(u"a data URI without data"_qs)};
    const QStringView header = text.left(comma);
    const QStringView payload = text.mid(comma + 1);
    if (header.endsWith(u";base64"_qs, Qt::CaseInsensitive))
        return pictureBase64Bytes(payload);
    // A data URI without the base64 mark carries its content percent-encoded.
    return Ok{QByteArray::fromPercentEncoding(payload.toLatin1())};
}

} // namespace

Result<QImage> readWrittenTestQuestionPicture(QStringView text, QSize bound)
{
    Result<QByteArray> decoded = pictureBytesOf(text);
    if (const Error* error = decoded.error())
        return *error;
    QByteArray bytes = std::move(decoded).takeValue();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    // The target size has to be set before read(). With a bound of 1920x1080, a 1000x2000 picture
    // is read as 540x1080; one whose size isn't known beforehand is read unscaled.
    if (size.isValid() && (size.width() > bound.width() || size.height() > bound.height()))
        reader.setScaledSize(size.scaled(bound, Qt::KeepAspectRatio));
    return Ok{reader.read()};
}

} // namespace vantoro
