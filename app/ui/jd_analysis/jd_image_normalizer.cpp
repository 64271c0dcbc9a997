#include "jd_image_normalizer.h"

#include "utils/run_on_worker.h"

#include <QBuffer>
#include <QtEndian>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <array>

namespace vantoro {

namespace {

// Decoders the app trusts with outside bytes; the rest of Qt's plugins never see them.
bool isAllowedImageFormat(const QByteArray& format)
{
    static const std::array<QByteArray, 6> allowed{"png", "jpeg", "jpg", "gif", "webp", "bmp"};
    return std::ranges::find(allowed, format.toLower()) != allowed.end();
}

// Qt's GIF reader reports the first frame's extent but paints every frame on the logical
// screen its header declares, which may be far larger.
QSize declaredCanvas(QImageReader& reader, const QByteArray& bytes, const QByteArray& format)
{
    QSize size = reader.size().expandedTo(QSize(0, 0));
    constexpr qsizetype kGifScreenEnd = 10;
    if (format == "gif" && bytes.size() >= kGifScreenEnd) {
        const int width = qFromLittleEndian<quint16>(bytes.constData() + 6);
        const int height = qFromLittleEndian<quint16>(bytes.constData() + 8);
        size = size.expandedTo(QSize(width, height));
    }
    return size;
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
    // The size comes from the header, before any pixel: a few bytes can declare a canvas
    // that takes seconds and hundreds of megabytes to fill.
    const QSize size = declaredCanvas(reader, bytes, format);
    if (qint64(size.width()) * size.height() > kJdImageMaxPixels)
        return std::nullopt;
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

QCoro::Task<Result<JdPickedImage>> normalizeJdImage(QByteArray bytes, QString name)
{
    const Completer<std::optional<JdPickedImage>> normalized
        = runOnWorker([bytes = std::move(bytes), name = std::move(name)] { return normalizeJdImageNow(bytes, name); });
    const std::optional<JdPickedImage> image = co_await normalized.future();
    if (!image)
        co_return Error{makeFailure<JdImageReadException>()};
    co_return Ok{*image};
}

} // namespace vantoro
