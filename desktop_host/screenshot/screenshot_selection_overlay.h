#pragma once

#include <QImage>
#include <QPointF>
#include <QRasterWindow>

#include <optional>

namespace vantoro::host {

// Dims one screen and lets the user drag a rectangle on it. Positions are held to the
// screen, so a drag never spans two of them.
class ScreenshotSelectionOverlay final : public QRasterWindow {
    Q_OBJECT

public:
    // A drag narrower or lower than this is dropped and the user may drag again.
    static constexpr qreal kMinimumSide = 8;

    // `backdrop` is the screen as it showed when the selection began.
    ScreenshotSelectionOverlay(QScreen* screen, QImage backdrop);
    ~ScreenshotSelectionOverlay() override;

    // Draws every key press of the desktop to this program until dismissed, so Esc arrives
    // wherever the focus was.
    void grabKeyboardWhenShown();
    void dismiss();

signals:
    // In the screen's logical pixels, origin at its top-left corner.
    void selected(QRectF area);

protected:
    void exposeEvent(QExposeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] QPointF heldInside(QPointF point) const;
    [[nodiscard]] std::optional<QRectF> dragged() const;

    QImage m_backdrop;
    std::optional<QPointF> m_start;
    std::optional<QPointF> m_current;
    bool m_wantsKeyboard = false;
    bool m_hasKeyboard = false;
};

} // namespace vantoro::host
