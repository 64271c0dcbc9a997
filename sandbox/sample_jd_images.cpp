/*
 * Writes sample image files into a folder: a PNG, a WebP under another type's name and one that
 * holds no picture.
 */
#include "sample_jd_images.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

namespace vantoro::sandbox {

namespace {

// A screenshot-like picture: a light page with a few dark lines of "text".
QImage screenshot(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xF4, 0xF6, 0xFA));
    QPainter painter(&image);
    // At 360 pixels wide the bars measure 312, 272 and 232, then repeat; the last ends at 226,
    // inside both heights used.
    for (int line = 0; line < 6; ++line)
        painter.fillRect(24, 32 + line * 36, size.width() - 48 - (line % 3) * 40, 14, QColor(0x33, 0x3A, 0x48));
    return image;
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

bool writeSampleJdImages(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.mkpath(u"."_qs))
        return false;
    // The explicit format overrides the file's suffix. The first failure skips the rest.
    return screenshot({360, 260}).save(dir.filePath(QString::fromUtf16(SampleJdImages::kPng)), "PNG")
        && screenshot({320, 240}).save(dir.filePath(QString::fromUtf16(SampleJdImages::kWebpNamedJpg)), "WEBP")
        && writeBytes(dir.filePath(QString::fromUtf16(SampleJdImages::kUnreadable)), "not a picture at all");
}

} // namespace vantoro::sandbox
