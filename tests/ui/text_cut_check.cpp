#include "ui/text_cut_check.h"

#include "ui/qml_window.h"
#include "ui/text_items.h"

#include <optional>

namespace vantoro::test {

namespace {

// Less than this past an edge is the rounding of text metrics, not a cut.
constexpr qreal kTolerance = 1.5;

QRectF sceneRect(const QQuickItem& item, const QRectF& local)
{
    return item.mapRectToScene(local);
}

// Where the text's glyphs are drawn, in its own coordinates.
QRectF drawnArea(const QQuickItem& text)
{
    const qreal contentWidth = text.property("contentWidth").toReal();
    const qreal contentHeight = text.property("contentHeight").toReal();
    const int horizontal = text.property("effectiveHorizontalAlignment").toInt();
    const int vertical = text.property("verticalAlignment").toInt();
    qreal x = 0;
    if (horizontal & Qt::AlignRight)
        x = text.width() - contentWidth;
    else if (horizontal & Qt::AlignHCenter)
        x = (text.width() - contentWidth) / 2;
    qreal y = 0;
    if (vertical & Qt::AlignBottom)
        y = text.height() - contentHeight;
    else if (vertical & Qt::AlignVCenter)
        y = (text.height() - contentHeight) / 2;
    return {x, y, contentWidth, contentHeight};
}

// The area the text must stay inside: its card or dialog, an item that clips, or the window's
// content (the last ancestor). None inside a scrolling area without a card of its own around
// the text.
std::optional<const QQuickItem*> frameOf(const QQuickItem& text)
{
    const QQuickItem* item = text.parentItem();
    for (; item && item->parentItem(); item = item->parentItem()) {
        if (item->inherits("QQuickPane") || item->clip())
            return item;
        if (item->parentItem()->inherits("QQuickFlickable"))
            return std::nullopt;
    }
    return item;
}

bool isOutside(const QRectF& drawn, const QRectF& frame)
{
    return drawn.left() < frame.left() - kTolerance || drawn.right() > frame.right() + kTolerance
        || drawn.top() < frame.top() - kTolerance || drawn.bottom() > frame.bottom() + kTolerance;
}

bool isLaidOutLargerThanItsBox(const QQuickItem& text)
{
    // Text boxes scroll what does not fit.
    if (!text.inherits("QQuickText"))
        return false;
    const bool wraps = text.property("wrapMode").toInt() != 0;
    return text.property("contentHeight").toReal() > text.height() + kTolerance
        || (!wraps && text.property("contentWidth").toReal() > text.width() + kTolerance);
}

template<typename IsCut>
void collectCut(QQuickItem& item, const IsCut& isCut, QStringList& cut)
{
    if (!item.isVisible())
        return;
    if (isShownText(item)) {
        if (const QString why = isCut(item); !why.isEmpty())
            cut.append(describeText(item) + why);
    }
    for (QQuickItem* child : item.childItems())
        collectCut(*child, isCut, cut);
}

} // namespace

QStringList textsThatAreCut(QmlWindow& window, const QStringList& mayShorten)
{
    window.settle();
    QStringList cut;
    collectCut(
        *window.window().contentItem(),
        [&](const QQuickItem& text) {
            if (text.property("truncated").toBool())
                return mayShorten.contains(nearestNamed(text).objectName()) ? QString() : u" (shortened)"_qs;
            return isLaidOutLargerThanItsBox(text) ? u" (larger than its box)"_qs : QString();
        },
        cut);
    return cut;
}

QStringList textsDrawnOutsideTheirFrame(QmlWindow& window)
{
    window.settle();
    QStringList cut;
    collectCut(
        *window.window().contentItem(),
        [](const QQuickItem& text) {
            const std::optional<const QQuickItem*> frame = frameOf(text);
            const bool outside = frame && *frame
                && isOutside(sceneRect(text, drawnArea(text)),
                             sceneRect(**frame, QRectF(0, 0, (*frame)->width(), (*frame)->height())));
            return outside ? u" (overflows)"_qs : QString();
        },
        cut);
    return cut;
}

} // namespace vantoro::test
