#pragma once

#include <QPainter>
#include <QRasterWindow>

namespace vantoro::test {

// A window of one plain colour at a known place, to look for in grabs.
class KnownWindow final : public QRasterWindow {
public:
    static constexpr QRgb kColour = 0xffc01890;

    explicit KnownWindow(const QRect& geometry)
    {
        setFlags(Qt::Window | Qt::FramelessWindowHint);
        setGeometry(geometry);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(0, 0), size()), QColor(kColour)); }
};

} // namespace vantoro::test
