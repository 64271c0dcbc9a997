/*
 * Paints a small notice window by hand, with a heading, a message and one button, and places it
 * next to the panel. A click on the button only calls the callback given at construction; hiding
 * the window is left to the owner. The button's rectangle is computed in one place, so drawing and
 * hit testing agree.
 */
#include "overlay/share_notice_window.h"

#include "overlay/overlay_geometry.h"
#include "ui/core/themes/palette.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace vantoro::host {

namespace {

constexpr int kPadding = 16;
const QColor kBackground(24, 24, 27);

QFont noticeFont(int pixelSize, QFont::Weight weight)
{
    QFont font = QGuiApplication::font();
    // Sized in pixels because the text rows in paintOn have fixed pixel heights.
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

} // namespace

// The callback must hold a function: it is called without a check.
ShareNoticeWindow::ShareNoticeWindow(std::function<void()> acknowledged)
    : m_acknowledged(std::move(acknowledged))
{
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setTitle(title());
    resize(kSize);
}

ShareNoticeWindow::~ShareNoticeWindow() = default;

QString ShareNoticeWindow::title()
{
    return u"悬浮窗会出现在屏幕共享中"_qs;
}

QString ShareNoticeWindow::message()
{
    return u"这台电脑无法把悬浮窗从屏幕共享中隐藏：共享整个屏幕时对方能看到它。请只共享会议窗口，或先按 Ctrl+Alt+Super+空格 收起悬浮窗。"_qs;
}

QString ShareNoticeWindow::buttonText()
{
    return u"知道了"_qs;
}

QRect ShareNoticeWindow::buttonArea()
{
    const QSize button(88, 32);
    // Measured back from the bottom-right corner, so the button follows a change of kSize.
    return {QPoint(kSize.width() - kPadding - button.width(), kSize.height() - kPadding - button.height()), button};
}

// Beside the panel, on the panel's screen.
void ShareNoticeWindow::showBeside(const QRect& panelFrame)
{
    const QScreen* screen = QGuiApplication::screenAt(panelFrame.center());
    // The panel's centre may lie on no screen, for instance after a drag past the edge.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Without any screen the area is invalid, and noticePosition then goes left of the panel
    // unchecked.
    const QRect area = screen ? screen->availableGeometry() : QRect();
    setPosition(overlay_geometry::noticePosition(panelFrame, size(), area));
    show();
}

void ShareNoticeWindow::hide()
{
    QRasterWindow::hide();
}

bool ShareNoticeWindow::isShown() const
{
    return isVisible();
}

void ShareNoticeWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintOn(painter);
}

void ShareNoticeWindow::paintOn(QPainter& painter) const
{
    // Opaque and square: without a compositing manager clear corners would show black.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(QPoint(0, 0), size()), kBackground);
    const int textWidth = width() - 2 * kPadding;
    painter.setPen(Qt::white);
    painter.setFont(noticeFont(15, QFont::DemiBold));
    painter.drawText(QRect(kPadding, kPadding, textWidth, 22), Qt::AlignLeft | Qt::AlignVCenter, title());
    painter.setPen(QColor(255, 255, 255, 200));
    painter.setFont(noticeFont(13, QFont::Normal));
    // The message starts 30 px below the heading's top. Its height is chosen to end 8 px above the
    // button: 16 + 30 + (top - 16 - 38) = top - 8.
    painter.drawText(QRect(kPadding, kPadding + 30, textWidth, buttonArea().top() - kPadding - 38),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, message());
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::accent);
    painter.drawRoundedRect(buttonArea(), 6, 6);
    painter.setPen(Qt::white);
    painter.setFont(noticeFont(14, QFont::DemiBold));
    painter.drawText(buttonArea(), Qt::AlignCenter, buttonText());
}

void ShareNoticeWindow::mouseReleaseEvent(QMouseEvent* event)
{
    // Acts on release, and only for the left button inside the drawn button; other clicks do
    // nothing.
    if (event->button() == Qt::LeftButton && buttonArea().contains(event->position().toPoint()))
        m_acknowledged();
}

} // namespace vantoro::host
