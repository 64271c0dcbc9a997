/*
 * Turns a screenshot's text form into image bytes and a format. Surrounding whitespace is dropped,
 * a data URI header picks the format, and the rest is decoded strictly, so malformed Base64 gives
 * an error instead of a partial image.
 */
#include "ui/written_test/written_test_question_image_reader.h"

#include <QByteArray>

namespace vantoro {

std::optional<WrittenTestQuestionImageFormat> writtenTestQuestionImageFormat(const QString& mediaType)
{
    // Cutting at the first semicolon drops parameters: "image/png;charset=x" still maps to PNG.
    const QString type = mediaType.toLower().trimmed().section(u';', 0, 0);
    if (type == u"image/png")
        return WrittenTestQuestionImageFormat::png;
    if (type == u"image/jpeg" || type == u"image/jpg")
        return WrittenTestQuestionImageFormat::jpeg;
    if (type == u"image/webp")
        return WrittenTestQuestionImageFormat::webp;
    if (type == u"image/gif")
        return WrittenTestQuestionImageFormat::gif;
    return std::nullopt;
}

Result<WrittenTestQuestionImage> writtenTestQuestionImageFromData(const QString& data)
{
    static const QString kPrefix = u"data:"_qs;
    static const QString kMarker = u";base64,"_qs;
    const QString text = data.trimmed();
    QStringView base64 = text;
    auto format = WrittenTestQuestionImageFormat::png;
    if (text.startsWith(kPrefix)) {
        const qsizetype marker = text.indexOf(kMarker);
        // Catches a missing marker (-1) and an empty media type: in "data:;base64,AAAA" the marker
        // is at 5, the prefix length. In "data:image/png;base64," it is at 14, so the type is the
        // 9 characters from 5 and the payload starts at 22.
        if (marker <= kPrefix.size())
            return Error{makeFailure<FormatException>(u"invalid image data"_qs)};
        const auto mapped = writtenTestQuestionImageFormat(text.mid(kPrefix.size(), marker - kPrefix.size()));
        if (!mapped)
            return Error{makeFailure<FormatException>(u"unsupported image type"_qs)};
        format = *mapped;
        base64 = QStringView(text).mid(marker + kMarker.size());
    }
    auto decoded = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // A character outside Latin-1 becomes '?', which the strict decoding refuses.
    if (!decoded)
        return Error{makeFailure<FormatException>(u"invalid image data"_qs)};
    return Ok{WrittenTestQuestionImage{.bytes = std::move(*decoded), .format = format}};
}

} // namespace vantoro
