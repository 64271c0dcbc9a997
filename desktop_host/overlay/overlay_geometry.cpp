/*
 * Works out sizes and positions for the panel and its notice from plain rectangles, without
 * touching a window. Right and bottom edges are taken as position plus extent, because
 * QRect::right() and bottom() lie one pixel short of that.
 */
#include "overlay/overlay_geometry.h"

#include <algorithm>

namespace vantoro::host::overlay_geometry {

int sizeIndexFrom(const std::optional<PreferenceValue>& stored)
{
    const qint64* index = stored ? std::get_if<qint64>(&*stored) : nullptr;
    if (!index)
        return kDefaultSizeIndex;
    // An index out of range moves to the nearest size: 7 becomes 2 and -1 becomes 0.
    return static_cast<int>(std::clamp<qint64>(*index, 0, kSizes.size() - 1));
}

QRect firstFrame(const QRect& available, QSize size)
{
    const QRect screen = available.isValid() ? available : kFallbackScreen;
    const int right = screen.x() + screen.width();
    // On an area of 1920 by 1080 at the origin, an 840 by 600 panel lands at x = 1920 - 840 - 24 =
    // 1056, y = 24.
    return {QPoint(right - size.width() - kScreenInset, screen.y() + kScreenInset), size};
}

QRect resizedKeepingTopRight(const QRect& frame, QSize size)
{
    const int right = frame.x() + frame.width();
    return {QPoint(right - size.width(), frame.y()), size};
}

QPoint noticePosition(const QRect& frame, QSize size, const QRect& available)
{
    constexpr int gap = 12;
    const int right = frame.x() + frame.width();
    const int bottom = frame.y() + frame.height();
    const QPoint left(frame.x() - gap - size.width(), frame.y());
    if (!available.isValid())
        return left;
    const std::array candidates{
        left,
        QPoint(right - size.width(), bottom + gap),
        QPoint(right + gap, frame.y()),
        QPoint(right - size.width(), frame.y() - gap - size.height()),
    };
    // The array's order is the order of preference.
    for (const QPoint& place : candidates) {
        if (available.contains(QRect(place, size)))
            return place;
    }
    // A notice larger than the screen keeps its top-left corner on it.
    const int lastX = std::max(available.x(), available.x() + available.width() - size.width());
    // The max keeps the upper bound from falling below the lower one, which std::clamp requires.
    const int lastY = std::max(available.y(), available.y() + available.height() - size.height());
    return {std::clamp(left.x(), available.x(), lastX), std::clamp(left.y(), available.y(), lastY)};
}

} // namespace vantoro::host::overlay_geometry
