/*
 * Takes keys system-wide by grabbing them on the X root window and reports presses through Qt's
 * native event filter. registerKey() turns a keysym into keycodes and grabs each with every mix of
 * Caps Lock and Num Lock, since X matches modifiers exactly. The filter strips those lock bits
 * again and looks the press up in m_grabs. The factory at the end chooses this class only when
 * there is an X connection.
 */
#include "os/x11_global_hotkeys.h"

#include "os/unavailable_global_hotkeys.h"
#include "os/x11_connection.h"

#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace vantoro::host {

namespace {

constexpr quint8 kBadAccess = 10;
constexpr xcb_keysym_t kNumLockKeysym = 0xff7f;

// Takes Alt as Mod1 and Meta as Mod4, the usual layout. Ctrl+Alt gives 4 | 8 = 12.
quint16 x11Modifiers(Qt::KeyboardModifiers modifiers)
{
    quint16 mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Qt::AltModifier)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & Qt::MetaModifier)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

} // namespace

void X11GlobalHotkeys::KeySymbolsDeleter::operator()(_XCBKeySymbols* symbols) const
{
    xcb_key_symbols_free(symbols);
}

// Needs an X connection, which makeGlobalHotkeys() checks first. Keys are grabbed on the root
// window of the first screen.
X11GlobalHotkeys::X11GlobalHotkeys(QObject* parent)
    : GlobalHotkeys(parent)
    , m_connection(x11Connection())
    , m_root(xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root)
    , m_symbols(xcb_key_symbols_alloc(m_connection))
    , m_numLock(numLockMask())
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11GlobalHotkeys::~X11GlobalHotkeys()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
    for (const Grab& grab : std::as_const(m_grabs))
        ungrab(grab);
    xcb_flush(m_connection);
}

// Which modifier bit Num Lock sets depends on the server's modifier map.
quint16 X11GlobalHotkeys::numLockMask() const
{
    std::unique_ptr<xcb_keycode_t, decltype(&free)> numLock(
        xcb_key_symbols_get_keycode(m_symbols.get(), kNumLockKeysym), &free);
    std::unique_ptr<xcb_get_modifier_mapping_reply_t, decltype(&free)> map(
        xcb_get_modifier_mapping_reply(m_connection, xcb_get_modifier_mapping(m_connection), nullptr), &free);
    if (!numLock || !map)
        return 0;
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(map.get());
    const int perModifier = map->keycodes_per_modifier;
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int slot = 0; slot < perModifier; ++slot) {
            const xcb_keycode_t code = codes[modifier * perModifier + slot];
            for (const xcb_keycode_t* wanted = numLock.get(); *wanted != XCB_NO_SYMBOL; ++wanted) {
                // The row is the number of the modifier bit: a match in row 4 gives 1 << 4 = 16,
                // which is Mod2. Code 0 marks an unused slot.
                if (code != 0 && code == *wanted)
                    return static_cast<quint16>(1U << modifier);
            }
        }
    }
    return 0;
}

bool X11GlobalHotkeys::registerKey(quint32 id, quint32 keysym, Qt::KeyboardModifiers modifiers)
{
    // An id holds one combination. The old one goes first and doesn't come back if the new one is
    // refused.
    unregisterKey(id);
    std::unique_ptr<xcb_keycode_t, decltype(&free)> codes(xcb_key_symbols_get_keycode(m_symbols.get(), keysym), &free);
    if (!codes || *codes == XCB_NO_SYMBOL)
        return false;
    Grab grab{.keycodes = {}, .modifiers = x11Modifiers(modifiers)};
    // Several keys may carry the same symbol, and each of them is grabbed.
    for (const xcb_keycode_t* code = codes.get(); *code != XCB_NO_SYMBOL; ++code)
        grab.keycodes.append(*code);

    QList<xcb_void_cookie_t> cookies;
    for (const quint8 code : std::as_const(grab.keycodes)) {
        for (const quint16 extra : lockVariants()) {
            // All requests are sent before any answer is awaited, so the four per keycode don't
            // each cost a round trip.
            cookies.append(xcb_grab_key_checked(m_connection, 1, m_root, grab.modifiers | extra, code,
                                                XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        }
    }
    bool refused = false;
    for (const xcb_void_cookie_t cookie : std::as_const(cookies)) {
        std::unique_ptr<xcb_generic_error_t, decltype(&free)> error(xcb_request_check(m_connection, cookie), &free);
        refused = refused || (error && error->error_code == kBadAccess);
    }
    if (refused) {
        // Another client holds the combination: release whatever part of it was taken.
        ungrab(grab);
        xcb_flush(m_connection);
        return false;
    }
    m_grabs.insert(id, grab);
    return true;
}

void X11GlobalHotkeys::unregisterKey(quint32 id)
{
    const auto found = m_grabs.constFind(id);
    if (found == m_grabs.constEnd())
        return;
    ungrab(*found);
    m_grabs.erase(found);
    xcb_flush(m_connection);
}

std::array<quint16, 4> X11GlobalHotkeys::lockVariants() const
{
    // With no Num Lock bit the last two repeat the first two. That does no harm, as a client may
    // grab its own combination again.
    return {0, XCB_MOD_MASK_LOCK, m_numLock, static_cast<quint16>(XCB_MOD_MASK_LOCK | m_numLock)};
}

void X11GlobalHotkeys::ungrab(const Grab& grab)
{
    for (const quint8 code : grab.keycodes) {
        for (const quint16 extra : lockVariants())
            xcb_ungrab_key(m_connection, code, m_root, grab.modifiers | extra);
    }
}

bool X11GlobalHotkeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client and is not part of the type.
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    const auto* press = static_cast<const xcb_key_press_event_t*>(message);
    // Drops the lock bits and, with 0xff, the mouse button bits. Ctrl with Num Lock on Mod2
    // arrives as 4 | 16 = 20 and leaves 4.
    const quint16 relevant = press->state & ~(XCB_MOD_MASK_LOCK | m_numLock) & 0xff;
    for (auto grab = m_grabs.constBegin(); grab != m_grabs.constEnd(); ++grab) {
        if (grab->modifiers == relevant && grab->keycodes.contains(press->detail)) {
            Q_EMIT pressed(grab.key());
            // True keeps Qt from handling the press as well.
            return true;
        }
    }
    return false;
}

std::unique_ptr<GlobalHotkeys> makeGlobalHotkeys()
{
    if (x11Connection())
        return std::make_unique<X11GlobalHotkeys>();
    return std::make_unique<UnavailableGlobalHotkeys>();
}

} // namespace vantoro::host
