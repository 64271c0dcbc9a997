/*
 * Draws a picture clipped to the ellipse that fits the item's bounds; setImage stores it and asks
 * for a repaint, and paint works out the crop afresh from the item's current size.
 */
#include "ui/resume/view/resume_avatar_image.h"

#include <QPainter>
#include <QPainterPath>

namespace vantoro {

ResumeAvatarImage::ResumeAvatarImage(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ResumeAvatarImage::setImage(const QImage& image)
{
    if (image == m_image)
        return;
    m_image = image;
    update();
    emit imageChanged();
}

void ResumeAvatarImage::paint(QPainter* painter)
{
    if (m_image.isNull())
        return;
    const QRectF target = boundingRect();
    QPainterPath circle;
    circle.addEllipse(target);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipPath(circle);
    // The middle square of the picture fills the circle.
    const QSizeF source = QSizeF(m_image.size()).scaled(target.size(), Qt::KeepAspectRatioByExpanding);
    // A 400x200 picture in an 80x80 item expands to 160x80, so scale is 0.4, the crop is 200x200
    // and it starts at x 100, y 0.
    const qreal scale = source.width() / m_image.width();
    const QSizeF cropped = target.size() / scale;
    const QRectF from((m_image.width() - cropped.width()) / 2, (m_image.height() - cropped.height()) / 2,
                      cropped.width(), cropped.height());
    painter->drawImage(target, m_image, from);
}

} // namespace vantoro
