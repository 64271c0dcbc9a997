/*
 * Turns Base64 picture text into a cropped data URL by way of files. `cropB64` splits the text,
 * decodes the payload into a temporary file, waits for the crop screen, then reads the file it
 * names and encodes that again. The temporary file belongs to the coroutine frame, so it exists
 * for as long as the screen works on it.
 */
#include "utils/image_cropper.h"

#include "utils/image_crop_exception.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryFile>

namespace vantoro {

namespace {

Error cropFailure(const QString& reason)
{
    return Error{makeFailure<ImageCropException>(reason)};
}

} // namespace

ImageDataUrl ImageDataUrl::parse(const QString& text)
{
    const QString fallbackType = u"image/jpeg"_qs;
    // Base64 has no comma, so text without one is all payload.
    if (!text.contains(u','))
        return {.mimeType = fallbackType, .payload = text};
    const QString header = text.section(u',', 0, 0);
    const QString payload = text.section(u',', -1);
    if (!header.contains(u':') || !header.contains(u';'))
        return {.mimeType = fallbackType, .payload = payload};
    // The type stands between the first colon and the next semicolon: "data:image/png;base64"
    // gives "image/png", while "data:;base64" gives an empty type and so falls back to JPEG.
    const QString mimeType = header.section(u':', 1, 1).section(u';', 0, 0);
    return {.mimeType = mimeType.isEmpty() ? fallbackType : mimeType, .payload = payload};
}

QString imageFileExtension(const QString& mimeType)
{
    const QString type = mimeType.toLower();
    if (type == u"image/png")
        return u".png"_qs;
    if (type == u"image/gif")
        return u".gif"_qs;
    if (type == u"image/webp")
        return u".webp"_qs;
    if (type == u"image/bmp")
        return u".bmp"_qs;
    return u".jpg"_qs;
}

ImageCropper::ImageCropper(std::shared_ptr<ImageCropScreen> screen)
    : m_screen(std::move(screen))
{
}

QCoro::Task<Result<std::optional<QString>>> ImageCropper::cropB64(QString imageText) const
{
    // Only locals from here on: the cropper may be gone when the screen returns.
    const std::shared_ptr<ImageCropScreen> screen = m_screen;
    const ImageDataUrl image = ImageDataUrl::parse(imageText);
    // A stray character fails the decoding instead of being skipped. Characters outside Latin-1
    // become "?", which Base64 does not allow either.
    const auto decoded
        = QByteArray::fromBase64Encoding(image.payload.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        co_return cropFailure(u"the image is not valid Base64"_qs);

    // A private file of its own per crop (owner-only, unique name), removed afterwards.
    QTemporaryFile source(QDir::tempPath() + u"/temp_image_XXXXXX"_qs + imageFileExtension(image.mimeType));
    // The screen opens the file by its name, so the bytes must have left Qt's buffer before it is
    // called.
    if (!source.open() || source.write(*decoded) != (*decoded).size() || !source.flush())
        co_return cropFailure(u"cannot write "_qs + source.fileName() + u": "_qs + source.errorString());

    const Result<std::optional<QString>> cropped = co_await screen->crop(source.fileName());
    if (const Error* error = cropped.error())
        co_return cropFailure(error->error->toString());
    // Cancelling is a success without a picture, not a failure.
    if (!cropped.value())
        co_return Ok{};

    QFile result(*cropped.value());
    if (!result.open(QIODevice::ReadOnly))
        co_return cropFailure(u"cannot read "_qs + result.fileName() + u": "_qs + result.errorString());
    const QByteArray bytes = result.readAll();
    result.close();
    // The screen's file is the caller's to delete, and its bytes are in memory by now.
    result.remove();
    // The label follows the bytes: a PNG that comes back as JPEG is labelled "image/jpeg".
    const QString mimeType = QMimeDatabase().mimeTypeForData(bytes).name();
    co_return Ok{
        std::optional<QString>(u"data:"_qs + mimeType + u";base64,"_qs + QString::fromLatin1(bytes.toBase64()))};
}

} // namespace vantoro
