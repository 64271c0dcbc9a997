/*
 * Reserves room for a formula in a text layout by comparing the width stored in its format with
 * what its line leaves free, and adds height for a scroll bar when the formula is cut to the line.
 */
#include "ui/markdown/math_text_object.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <limits>

namespace vantoro {

namespace {

// How wide the lines of the block at `position` are; unbounded while the document is laid out
// without a width. Qt's document layout indents the same way.
qreal lineWidth(const QTextDocument& document, int position)
{
    if (document.textWidth() < 0)
        return std::numeric_limits<qreal>::infinity();
    const QTextBlock block = document.findBlock(position);
    const QTextBlockFormat format = block.blockFormat();
    qreal indent = format.indent();
    if (const QTextList* list = block.textList())
        indent += list->format().indent();
    const QPaintDevice* device = document.documentLayout()->paintDevice();
    // The indent width counts in 96 dpi pixels, so it is scaled to the layout's paint device, if
    // there is one.
    const qreal scale = device ? device->logicalDpiY() / 96.0 : 1.0;
    return document.textWidth() - 2 * document.documentMargin() - format.leftMargin() - format.rightMargin()
        - indent * scale * document.indentWidth() - qMax(0.0, format.textIndent());
}

} // namespace

qreal MathTextObject::shownWidth(const QTextDocument& document, int position, const QTextFormat& format)
{
    // Margins and indents can use up a narrow column; a negative rest counts as 0.
    return qMax(0.0, qMin(format.doubleProperty(Width), lineWidth(document, position)));
}

QSizeF MathTextObject::intrinsicSize(QTextDocument* document, int position, const QTextFormat& format)
{
    const qreal width = shownWidth(*document, position, format);
    const bool scrolls = width < format.doubleProperty(Width);
    return {width, format.doubleProperty(Height) + (scrolls ? scrollBarHeight : 0)};
}

void MathTextObject::drawObject(QPainter*, const QRectF&, QTextDocument*, int, const QTextFormat&)
{
}

} // namespace vantoro
