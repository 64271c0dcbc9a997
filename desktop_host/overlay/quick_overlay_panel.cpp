/*
 * Shows the card in a frameless, transparent Qt Quick window and maps the panel's operations onto
 * it. The constructor sets the window up, starts the card's instance on one side of a messenger
 * pair and then marks the window for all desktops; the host talks through the other side. Dragging
 * is left to the window system where possible, else event() moves the window.
 */
#include "overlay/quick_overlay_panel.h"

#include "main/entry_points.h"
#include "os/x11_connection.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include <xcb/xcb.h>

namespace vantoro::host {

namespace {

constexpr Qt::WindowFlags kPanelFlags
    = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;

xcb_atom_t internAtom(xcb_connection_t* connection, const QByteArray& name)
{
    // Waits for the server's answer. The reply is allocated with malloc by xcb and belongs to the
    // caller, hence free.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<quint16>(name.size()), name.constData()), nullptr),
        &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

QuickOverlayPanel::QuickOverlayPanel(QSize size, MathService* math)
{
    // Clicks pass through until setInteractive(true) drops the transparent flag.
    setFlags(kPanelFlags | Qt::WindowTransparentForInput);
    QSurfaceFormat format = requestedFormat();
    // The transparent colour needs an alpha channel, and the format must be set before the native
    // window is created.
    format.setAlphaBufferSize(8);
    setFormat(format);
    setColor(Qt::transparent);
    resize(size);
    entry::overlayMain({*this, m_channels.appSide()}, math);
    // Comes last because winId() creates the native window, which takes the flags and format set
    // above.
    markStickyBeforeMapping();
}

QuickOverlayPanel::~QuickOverlayPanel() = default;

// On every virtual desktop from its first mapping on: the window manager reads the state then.
void QuickOverlayPanel::markStickyBeforeMapping()
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t sticky = internAtom(connection, "_NET_WM_STATE_STICKY");
    if (state == xcb_atom_t(XCB_ATOM_NONE) || sticky == xcb_atom_t(XCB_ATOM_NONE))
        return;
    // Appending keeps any states already in the property.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(winId()), state, XCB_ATOM_ATOM, 32,
                        1, &sticky);
    // Requests wait in xcb's buffer until flushed.
    xcb_flush(connection);
}

bool QuickOverlayPanel::isShown() const
{
    return isVisible();
}

void QuickOverlayPanel::showWithoutActivating()
{
    setVisible(true);
    raise();
}

void QuickOverlayPanel::hide()
{
    // Qualified, since a plain hide() would call this override again.
    QQuickView::hide();
}

void QuickOverlayPanel::setInteractive(bool interactive)
{
    const bool wasVisible = isVisible();
    setFlags(interactive ? kPanelFlags : kPanelFlags | Qt::WindowTransparentForInput);
    // Changing the flags of a mapped window may unmap it.
    if (wasVisible)
        showWithoutActivating();
}

QRect QuickOverlayPanel::frame() const
{
    return geometry();
}

void QuickOverlayPanel::setFrame(const QRect& frame)
{
    setGeometry(frame);
}

QRect QuickOverlayPanel::availableScreenArea() const
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    // With no screen the rectangle is invalid, which firstFrame answers with its fallback screen.
    return primary ? primary->availableGeometry() : QRect();
}

void QuickOverlayPanel::startDragging()
{
    if (startSystemMove())
        return;
    // No window manager to move it: follow the pointer until the button goes up.
    m_dragOffset = QCursor::pos() - position();
}

BinaryMessenger& QuickOverlayPanel::contentMessenger()
{
    return m_channels.hostSide();
}

bool QuickOverlayPanel::event(QEvent* event)
{
    if (m_dragOffset) {
        if (event->type() == QEvent::MouseMove) {
            // Held at (500, 300) with the panel at (400, 280), the offset is (100, 20); a pointer
            // at (520, 310) puts the panel at (420, 290).
            setPosition(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - *m_dragOffset);
            return true;
        }
        // Ends the drag but is still passed on, so the scene sees its button release.
        if (event->type() == QEvent::MouseButtonRelease)
            m_dragOffset.reset();
    }
    return QQuickView::event(event);
}

} // namespace vantoro::host
