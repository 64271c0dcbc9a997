#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

namespace vantoro::test {

// `image` encoded as a PNG file's bytes.
[[nodiscard]] inline QByteArray pngBytesOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A PNG of one colour.
[[nodiscard]] inline QByteArray plainPng(QSize size, const QColor& fill = Qt::white)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    return pngBytesOf(image);
}

} // namespace vantoro::test
