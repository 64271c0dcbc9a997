/*
 * Opens its own connection to the X server and grabs key combinations on the root window, so a
 * test can hold a key against the host or find out whether the host has let it go. The grabs
 * belong to the connection and end when the destructor closes it.
 */
#pragma once

#include <QtGlobal>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace vantoro::test {

// A second X client taking a key combination, as another program would.
class OtherXClient {
public:
    OtherXClient()
        : m_connection(xcb_connect(nullptr, nullptr))
        , m_root(xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root)
    {
    }
    ~OtherXClient() { xcb_disconnect(m_connection); }
    OtherXClient(const OtherXClient&) = delete;
    OtherXClient& operator=(const OtherXClient&) = delete;

    // False when the server refused a grab: some client holds the combination already.
    bool grab(xcb_keysym_t keysym, quint16 modifiers)
    {
        const std::unique_ptr<xcb_key_symbols_t, decltype(&xcb_key_symbols_free)> symbols(
            xcb_key_symbols_alloc(m_connection), &xcb_key_symbols_free);
        const std::unique_ptr<xcb_keycode_t, decltype(&free)> codes(xcb_key_symbols_get_keycode(symbols.get(), keysym),
                                                                    &free);
        // A keysym that no key produces gives a null list, which counts as refused.
        bool granted = codes != nullptr;
        for (xcb_keycode_t* code = codes.get(); code && *code != XCB_NO_SYMBOL; ++code) {
            const std::unique_ptr<xcb_generic_error_t, decltype(&free)> error(
                xcb_request_check(m_connection,
                                  xcb_grab_key_checked(m_connection, 1, m_root, modifiers, *code, XCB_GRAB_MODE_ASYNC,
                                                       XCB_GRAB_MODE_ASYNC)),
                &free);
            // A refusal does not stop the loop, so after a false result this client may still hold
            // the combination on the keysym's other keycodes.
            granted = granted && !error;
        }
        return granted;
    }

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_root;
};

} // namespace vantoro::test
