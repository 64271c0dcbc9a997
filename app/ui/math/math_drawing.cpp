#include "ui/math/math_drawing.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vantoro {

namespace {

// The typesetter lets no formula through that is larger than a few screens at any scale.
constexpr qint64 maxPixels = 16 * 1024 * 1024;

} // namespace

QImage drawFormula(const TypesetFormula& formula, const QColor& color, QSize size)
{
    if (formula.failed() || size.isEmpty() || qint64(size.width()) * size.height() > maxPixels)
        return {};
    // QtSvg takes currentColor for black; the drawing names its colour instead.
    QByteArray svg = formula.svg;
    svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(color.alphaF());
    renderer.render(&painter);
    return image;
}

} // namespace vantoro
