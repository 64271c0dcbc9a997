#pragma once

#include <QRectF>
#include <QSizeF>

#include <optional>

namespace vantoro {

// The part of a picture that a crop keeps, in the picture's own pixels: moved and resized
// by its handles, always inside the picture and never smaller than `minimumSide`, and held
// to a width-to-height ratio while one is chosen.
class ImageCropGeometry {
public:
    // Which part of the rectangle a drag holds.
    enum class Handle { body, top, bottom, left, right, topLeft, topRight, bottomLeft, bottomRight };

    static constexpr qreal minimumSide = 32;

    // The whole picture, free ratio.
    explicit ImageCropGeometry(QSizeF imageSize);

    [[nodiscard]] QSizeF imageSize() const { return m_imageSize; }
    [[nodiscard]] QRectF rect() const { return m_rect; }
    [[nodiscard]] std::optional<qreal> ratio() const { return m_ratio; }

    // The rectangle becomes the largest of that ratio around its centre that the picture
    // holds; none frees the ratio and keeps the rectangle.
    void setRatio(std::optional<qreal> ratio);
    // Drags `handle` by `delta`; the opposite edges stay put.
    void drag(Handle handle, QPointF delta);

private:
    void resizeFree(Handle handle, QPointF delta);
    void resizeHeld(Handle handle, QPointF delta, qreal ratio);
    [[nodiscard]] qreal smallestSide() const;

    QSizeF m_imageSize;
    QRectF m_rect;
    std::optional<qreal> m_ratio;
};

} // namespace vantoro
