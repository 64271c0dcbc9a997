/*
 * Keeps a crop rectangle inside a picture while it is moved, resized or fitted to a ratio. A drag
 * takes one of three paths: the body moves without resizing, a held ratio resizes both sides
 * together, and otherwise each edge the handle touches moves by itself. Positions are clamped, so
 * a drag that goes too far stops at the border instead of being refused. `setRatio` refits the
 * rectangle at once and leaves the ratio in force for later drags.
 */
#include "ui/image_crop/image_crop_geometry.h"

#include <algorithm>

namespace vantoro {

namespace {

using Handle = ImageCropGeometry::Handle;

bool movesLeft(Handle handle)
{
    return handle == Handle::left || handle == Handle::topLeft || handle == Handle::bottomLeft;
}

bool movesRight(Handle handle)
{
    return handle == Handle::right || handle == Handle::topRight || handle == Handle::bottomRight;
}

bool movesTop(Handle handle)
{
    return handle == Handle::top || handle == Handle::topLeft || handle == Handle::topRight;
}

bool movesBottom(Handle handle)
{
    return handle == Handle::bottom || handle == Handle::bottomLeft || handle == Handle::bottomRight;
}

} // namespace

ImageCropGeometry::ImageCropGeometry(QSizeF imageSize)
    : m_imageSize(imageSize)
    , m_rect(QPointF(0, 0), imageSize)
{
}

// A 20 by 100 picture gives 20, not 32.
qreal ImageCropGeometry::smallestSide() const
{
    // A picture smaller than the limit can still be cropped to itself.
    return std::min({minimumSide, m_imageSize.width(), m_imageSize.height()});
}

void ImageCropGeometry::setRatio(std::optional<qreal> ratio)
{
    m_ratio = ratio;
    // A ratio of zero or less is stored but counts as free, here and in `drag`, so nothing is
    // divided by it.
    if (!ratio || *ratio <= 0)
        return;
    // Full width is tried first, then full height if that is too tall: 16:9 in a 1000 by 400
    // picture gives a height of 562.5, so the height becomes 400 and the width about 711.
    qreal width = m_imageSize.width();
    qreal height = width / *ratio;
    if (height > m_imageSize.height()) {
        height = m_imageSize.height();
        width = height * *ratio;
    }
    // The old centre holds unless the new rectangle would cross a border; then it shifts inward.
    const QPointF centre = m_rect.center();
    const qreal left = std::clamp(centre.x() - width / 2, 0.0, m_imageSize.width() - width);
    const qreal top = std::clamp(centre.y() - height / 2, 0.0, m_imageSize.height() - height);
    m_rect = QRectF(left, top, width, height);
}

void ImageCropGeometry::drag(Handle handle, QPointF delta)
{
    if (handle == Handle::body) {
        const qreal left = std::clamp(m_rect.left() + delta.x(), 0.0, m_imageSize.width() - m_rect.width());
        const qreal top = std::clamp(m_rect.top() + delta.y(), 0.0, m_imageSize.height() - m_rect.height());
        m_rect.moveTo(left, top);
    } else if (m_ratio && *m_ratio > 0) {
        resizeHeld(handle, delta, *m_ratio);
    } else {
        resizeFree(handle, delta);
    }
}

void ImageCropGeometry::resizeFree(Handle handle, QPointF delta)
{
    const qreal least = smallestSide();
    // A corner handle passes two of these tests, one for each axis.
    if (movesLeft(handle))
        m_rect.setLeft(std::clamp(m_rect.left() + delta.x(), 0.0, m_rect.right() - least));
    if (movesRight(handle))
        m_rect.setRight(std::clamp(m_rect.right() + delta.x(), m_rect.left() + least, m_imageSize.width()));
    if (movesTop(handle))
        m_rect.setTop(std::clamp(m_rect.top() + delta.y(), 0.0, m_rect.bottom() - least));
    if (movesBottom(handle))
        m_rect.setBottom(std::clamp(m_rect.bottom() + delta.y(), m_rect.top() + least, m_imageSize.height()));
}

void ImageCropGeometry::resizeHeld(Handle handle, QPointF delta, qreal ratio)
{
    // The width leads: from the horizontal drag at the sides and corners, from the vertical
    // drag at the top and bottom edges.
    const bool horizontal = movesLeft(handle) || movesRight(handle);
    // Moving left or up is a negative delta but enlarges the rectangle from those edges, hence the
    // sign change. A vertical drag is converted to width: 10 pixels down on the bottom edge at
    // ratio 1.5 adds 15.
    const qreal grow = horizontal ? (movesLeft(handle) ? -delta.x() : delta.x())
                                  : (movesTop(handle) ? -delta.y() : delta.y()) * ratio;
    // The fixed point: the opposite corner, or the middle of the opposite edge.
    const qreal anchorX = movesLeft(handle) ? m_rect.right() : movesRight(handle) ? m_rect.left() : m_rect.center().x();
    const qreal anchorY = movesTop(handle) ? m_rect.bottom() : movesBottom(handle) ? m_rect.top() : m_rect.center().y();
    // Room from the anchor to the picture's edges in each direction the rectangle grows.
    const qreal roomX = movesLeft(handle) ? anchorX
        : movesRight(handle)              ? m_imageSize.width() - anchorX
                                          : 2 * std::min(anchorX, m_imageSize.width() - anchorX);
    // On an axis the handle does not move, the rectangle grows both ways from its middle, so the
    // nearer border counts twice: 30 pixels away gives room for 60.
    const qreal roomY = movesTop(handle) ? anchorY
        : movesBottom(handle)            ? m_imageSize.height() - anchorY
                                         : 2 * std::min(anchorY, m_imageSize.height() - anchorY);
    // The width at which both sides meet the limit: at ratio 2 and a limit of 32 it is 64, for a
    // height of 32.
    const qreal least = std::max(smallestSide(), smallestSide() * ratio);
    const qreal most = std::min(roomX, roomY * ratio);
    // When the room is smaller than the limit, the room wins; `std::clamp` needs its lower bound
    // no higher than its upper one.
    const qreal width = std::clamp(m_rect.width() + grow, std::min(least, most), most);
    const qreal height = width / ratio;
    const qreal left = movesLeft(handle) ? anchorX - width : movesRight(handle) ? anchorX : anchorX - width / 2;
    const qreal top = movesTop(handle) ? anchorY - height : movesBottom(handle) ? anchorY : anchorY - height / 2;
    m_rect = QRectF(left, top, width, height);
}

} // namespace vantoro
