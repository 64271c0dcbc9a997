#include "ui/markdown/math_text_object.h"

namespace vantoro {

QSizeF MathTextObject::intrinsicSize(QTextDocument*, int, const QTextFormat& format)
{
    return {format.doubleProperty(Width), format.doubleProperty(Height)};
}

void MathTextObject::drawObject(QPainter*, const QRectF&, QTextDocument*, int, const QTextFormat&)
{
}

} // namespace vantoro
