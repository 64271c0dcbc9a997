#include "jd_image_normalizer.h"

#include "utils/completer.h"

#include <QBuffer>
#include <QFuture>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QtConcurrent/QtConcurrentRun>

#include <array>

namespace vantoro {

namespace {

// Decoders the app trusts with outside bytes; the rest of Qt's plugins never see them.
bool isAllowedImageFormat(const QByteArray& format)
{
    static const std::array<QByteArray, 6> allowed{"png", "jpeg", "jpg", "gif", "webp", "bmp"};
    return std::ranges::find(allowed, format.toLower()) != allowed.end();
}

std::optional<QImage> decodeJdImage(const QByteArray& bytes, bool upright)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (!isAllowedImageFormat(format))
        return std::nullopt;
    buffer.seek(0);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(kJdImageAllocationLimitMb);
    reader.setAutoTransform(upright);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return std::nullopt;
    return image;
}

} // namespace

bool isPngSignature(const QByteArray& bytes)
{
    return bytes.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n", 8));
}

bool isJpegSignature(const QByteArray& bytes)
{
    return bytes.startsWith(QByteArrayView("\xff\xd8\xff", 3));
}

QString canonicalJdImageName(const QString& name, const QString& extension)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return u"jd-screenshot"_qs + extension;
    const qsizetype dot = trimmed.lastIndexOf(u'.');
    return (dot > 0 ? trimmed.left(dot) : trimmed) + extension;
}

std::optional<JdPickedImage> normalizeJdImageNow(const QByteArray& bytes, const QString& name)
{
    const bool png = isPngSignature(bytes);
    const bool jpeg = !png && isJpegSignature(bytes);
    // Every file is decoded, so a damaged PNG or JPEG is refused too.
    const std::optional<QImage> image = decodeJdImage(bytes, !png && !jpeg);
    if (!image)
        return std::nullopt;
    if (png)
        return JdPickedImage{canonicalJdImageName(name, u".png"_qs), bytes, u"image/png"_qs};
    if (jpeg)
        return JdPickedImage{canonicalJdImageName(name, u".jpg"_qs), bytes, u"image/jpeg"_qs};
    QByteArray encoded;
    QBuffer out(&encoded);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "png");
    if (!writer.write(*image))
        return std::nullopt;
    return JdPickedImage{canonicalJdImageName(name, u".png"_qs), encoded, u"image/png"_qs};
}

QCoro::Task<Result<JdPickedImage>> normalizeJdImage(QByteArray bytes, QString name, QObject& context)
{
    Completer<std::optional<JdPickedImage>> normalized;
    QtConcurrent::run([bytes = std::move(bytes), name = std::move(name)] {
        return std::optional(normalizeJdImageNow(bytes, name));
    }).then(&context, [normalized](std::optional<std::optional<JdPickedImage>> image) mutable {
        normalized.complete(std::move(*image));
    });
    const std::optional<JdPickedImage> image = co_await normalized.future();
    if (!image)
        co_return Error{makeFailure<JdImageReadException>()};
    co_return Ok{*image};
}

} // namespace vantoro
