/*
 * Shows a small text window at the top of the primary screen and hides it when its timer runs out.
 * announce() starts the timer, places the window and shows it. Around a grab, hideForGrab() notes
 * in m_hiddenForGrab whether the notice was up, and restoreAfterGrab() uses that note once.
 */
#include "screenshot/screenshot_notice.h"

#include "utils/clock.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace vantoro::host {

namespace {

constexpr int kTopMargin = 24;
constexpr int kPaddingX = 20;
constexpr int kPaddingY = 10;

QString noticeText()
{
    return u"Vantoro 已截取当前屏幕"_qs;
}

QFont noticeFont()
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(15);
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

ScreenshotNotice::ScreenshotNotice(Clock& clock)
    : m_clock(clock)
{
    // Placed by the program, not a window manager, and never given the focus.
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint
             | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
    setTitle(noticeText());
    // Measured with the same font and text that paintEvent() draws, so the two must change
    // together. A text of 200 × 20 gives a window of 240 × 40.
    const QSize textSize = QFontMetrics(noticeFont()).size(Qt::TextSingleLine, noticeText());
    resize(textSize + QSize(2 * kPaddingX, 2 * kPaddingY));
}

ScreenshotNotice::~ScreenshotNotice() = default;

void ScreenshotNotice::announce()
{
    m_expiry = m_clock.startTimer(kShownFor, false, [this] {
        m_expiry.reset();
        // If the time runs out during a grab, this keeps restoreAfterGrab() from bringing the
        // notice back with no timer left to hide it.
        m_hiddenForGrab = false;
        hide();
    });
    placeOnPrimaryScreen();
    show();
}

void ScreenshotNotice::hideForGrab()
{
    // A notice that was not up is noted as such, so the restore does not make it appear.
    m_hiddenForGrab = isVisible();
    if (m_hiddenForGrab)
        hide();
}

void ScreenshotNotice::restoreAfterGrab()
{
    if (std::exchange(m_hiddenForGrab, false))
        show();
}

void ScreenshotNotice::placeOnPrimaryScreen()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    // Without a primary screen the window keeps its former position.
    if (!primary)
        return;
    setScreen(primary);
    const QRect available = primary->availableGeometry();
    // Centred in the area that panels leave free: a 240 wide window in 1920 starts 840 from the
    // left edge.
    setPosition(available.x() + (available.width() - width()) / 2, available.y() + kTopMargin);
}

void ScreenshotNotice::paintEvent(QPaintEvent*)
{
    // Opaque and square: without a compositing manager clear corners would show black.
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(0, 0), size()), QColor(24, 24, 27));
    painter.setPen(Qt::white);
    painter.setFont(noticeFont());
    painter.drawText(QRect(QPoint(0, 0), size()), Qt::AlignCenter, noticeText());
}

} // namespace vantoro::host
