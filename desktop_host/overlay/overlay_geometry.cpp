#include "overlay/overlay_geometry.h"

#include <algorithm>

namespace vantoro::host::overlay_geometry {

int sizeIndexFrom(const std::optional<PreferenceValue>& stored)
{
    const qint64* index = stored ? std::get_if<qint64>(&*stored) : nullptr;
    if (!index)
        return kDefaultSizeIndex;
    return static_cast<int>(std::clamp<qint64>(*index, 0, kSizes.size() - 1));
}

QRect firstFrame(const QRect& available, QSize size)
{
    const QRect screen = available.isValid() ? available : kFallbackScreen;
    const int right = screen.x() + screen.width();
    return {QPoint(right - size.width() - kScreenInset, screen.y() + kScreenInset), size};
}

QRect resizedKeepingTopRight(const QRect& frame, QSize size)
{
    const int right = frame.x() + frame.width();
    return {QPoint(right - size.width(), frame.y()), size};
}

} // namespace vantoro::host::overlay_geometry
