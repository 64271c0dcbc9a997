/*
 * Covers one screen with a dimmed picture of itself and turns a mouse drag into a rectangle. A
 * press sets m_start and m_current, moves update m_current, and dragged() derives the rectangle
 * that both painting and release use. A release emits selected() for a large enough drag and
 * otherwise clears both points for another try. The window has exactly the screen's geometry, so
 * its coordinates serve as the screen's.
 */
#include "screenshot/screenshot_selection_overlay.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace vantoro::host {

namespace {

const QColor kDimming(0, 0, 0, 92); // black at 0.36
const QColor kSelectionFill(255, 255, 255, 41); // white at 0.16
constexpr int kInstructionTop = 40;
constexpr int kOutlineWidth = 2;

QString instructionText()
{
    return u"拖拽框选题目区域，按 Esc 取消"_qs;
}

QFont instructionFont()
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(16);
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

ScreenshotSelectionOverlay::ScreenshotSelectionOverlay(QScreen* screen, QImage backdrop)
    : m_backdrop(std::move(backdrop))
{
    // A window manager would keep it off the panels and move it, and then the window's
    // coordinates would no longer be the screen's.
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint);
    setScreen(screen);
    setGeometry(screen->geometry());
    setCursor(Qt::CrossCursor);
}

ScreenshotSelectionOverlay::~ScreenshotSelectionOverlay() = default;

void ScreenshotSelectionOverlay::grabKeyboardWhenShown()
{
    // Only records the wish; exposeEvent() takes the grab once the window is on screen.
    m_wantsKeyboard = true;
    requestActivate();
}

void ScreenshotSelectionOverlay::dismiss()
{
    // Cleared first, so a late expose event cannot take the keyboard again.
    m_wantsKeyboard = false;
    if (std::exchange(m_hasKeyboard, false))
        setKeyboardGrabEnabled(false);
    hide();
}

// A refused grab leaves m_hasKeyboard false, so the next expose event tries again.
void ScreenshotSelectionOverlay::exposeEvent(QExposeEvent* event)
{
    // The X server grants a grab only to a window it shows.
    if (m_wantsKeyboard && !m_hasKeyboard && isExposed())
        m_hasKeyboard = setKeyboardGrabEnabled(true);
    QRasterWindow::exposeEvent(event);
}

void ScreenshotSelectionOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect bounds(QPoint(0, 0), size());
    // Remains as the background when the backdrop is a null image, which draws nothing.
    painter.fillRect(bounds, Qt::black);
    // Stretched to the window, because the picture's size in pixels can differ from the logical
    // size on a scaled screen.
    painter.drawImage(bounds, m_backdrop);
    painter.fillRect(bounds, kDimming);
    if (const std::optional<QRectF> area = dragged()) {
        painter.fillRect(*area, kSelectionFill);
        painter.setPen(QPen(Qt::white, kOutlineWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(*area);
    }
    painter.setFont(instructionFont());
    const QSize textSize = QFontMetrics(painter.font()).size(Qt::TextSingleLine, instructionText());
    const QRect textArea(QPoint((width() - textSize.width()) / 2, kInstructionTop), textSize);
    // A second layer of dimming behind the text keeps the white letters readable on a bright
    // backdrop.
    painter.fillRect(textArea, kDimming);
    painter.setPen(Qt::white);
    painter.drawText(textArea, Qt::AlignCenter, instructionText());
}

void ScreenshotSelectionOverlay::mousePressEvent(QMouseEvent* event)
{
    m_start = heldInside(event->position());
    // A click without a move thus gives an empty rectangle, which the release drops.
    m_current = m_start;
    update();
}

void ScreenshotSelectionOverlay::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_start)
        return;
    m_current = heldInside(event->position());
    update();
}

void ScreenshotSelectionOverlay::mouseReleaseEvent(QMouseEvent* event)
{
    m_current = heldInside(event->position());
    const std::optional<QRectF> area = dragged();
    // Both sides must reach the minimum: 100 × 7 is dropped, 8 × 8 is accepted.
    if (area && area->width() >= kMinimumSide && area->height() >= kMinimumSide) {
        emit selected(*area);
        // Nothing is touched after the signal, since the session dismisses and lets go of this
        // overlay in reply.
        return;
    }
    m_start.reset();
    m_current.reset();
    update();
}

QPointF ScreenshotSelectionOverlay::heldInside(QPointF point) const
{
    // The far edge itself is allowed, so a drag can take in the last pixel: on a 1920 wide screen
    // x = 2000 becomes 1920 and x = -5 becomes 0.
    return {std::clamp(point.x(), 0.0, qreal(width())), std::clamp(point.y(), 0.0, qreal(height()))};
}

std::optional<QRectF> ScreenshotSelectionOverlay::dragged() const
{
    if (!m_start || !m_current)
        return std::nullopt;
    // Lets the user drag in any direction: from 300,200 to 100,50 gives a 200 × 150 rectangle at
    // 100,50.
    return QRectF(*m_start, *m_current).normalized();
}

} // namespace vantoro::host
