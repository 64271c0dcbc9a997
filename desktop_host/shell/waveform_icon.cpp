/*
 * Paints one pixmap per size rather than scaling a single one, so the bars are laid out afresh for
 * each.
 */
#include "waveform_icon.h"

#include <QPainter>
#include <QPixmap>

#include <array>

namespace vantoro::host {

QIcon waveformIcon()
{
    // Bar heights as parts of the icon's height, like a symbol's waveform.
    constexpr std::array kBars{0.3, 0.6, 1.0, 0.75, 0.45, 0.85, 0.35};
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x4a, 0x9e, 0xff));
        // At size 64 a slot is about 9.14 wide and its bar 5.49, with 1.83 free on either side;
        // the tallest bar is 57.6 high and starts 3.2 from the top.
        const double slot = static_cast<double>(size) / static_cast<double>(kBars.size());
        for (std::size_t i = 0; i < kBars.size(); ++i) {
            const double height = kBars.at(i) * size * 0.9;
            const QRectF bar(slot * static_cast<double>(i) + slot * 0.2, (size - height) / 2, slot * 0.6, height);
            painter.drawRoundedRect(bar, slot * 0.3, slot * 0.3);
        }
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace vantoro::host
