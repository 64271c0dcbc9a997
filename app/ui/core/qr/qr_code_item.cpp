/*
 * Draws a text as a QR code, encoding it when the text changes and not on each repaint. The
 * setters store the new state and request a repaint, and paint works from the stored matrix alone.
 */
#include "ui/core/qr/qr_code_item.h"

#include <QPainter>
#include <QQuickWindow>

#include <cmath>

namespace vantoro {

QrCodeItem::QrCodeItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(false);
}

void QrCodeItem::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_matrix = text.isEmpty() ? std::nullopt : QrCodeMatrix::encode(text);
    // The matrix is replaced before this signal because valid shares it and must already answer
    // for the new text.
    emit textChanged();
    update();
}

void QrCodeItem::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void QrCodeItem::paint(QPainter* painter)
{
    if (!m_matrix)
        return;
    const int modules = m_matrix->size();
    // Whole device pixels per edge: modules may differ by one pixel but never blur.
    const qreal ratio = window() != nullptr ? window()->effectiveDevicePixelRatio() : 1.0;
    const qreal side = std::floor(std::min(width(), height()) * ratio);
    // Neighbouring modules share a rounded edge, so no gaps or overlaps appear. With a side of 100
    // pixels and 21 modules the edges fall at 0, 5, 10, 14 and 19, giving widths of 5, 5, 4 and 5.
    const auto edge = [&](int index) { return std::round(index * side / modules) / ratio; };
    painter->setRenderHint(QPainter::Antialiasing, false);
    for (int row = 0; row < modules; ++row) {
        for (int column = 0; column < modules; ++column) {
            if (m_matrix->isDark(row, column))
                painter->fillRect(QRectF(QPointF(edge(column), edge(row)), QPointF(edge(column + 1), edge(row + 1))),
                                  m_color);
        }
    }
}

} // namespace vantoro
