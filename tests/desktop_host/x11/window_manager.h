#pragma once

#include "support/eventually.h"

#include <QProcess>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace vantoro::test {

// Openbox on the test's X server for as long as it lives, framing, placing and focusing the
// windows shown meanwhile as a user's desktop does.
class WindowManager {
public:
    WindowManager()
    {
        m_process.setProgram(u"openbox"_qs);
        m_process.setArguments({u"--sm-disable"_qs});
        m_process.start();
        m_running = m_process.waitForStarted() && eventually([] { return managed(); });
    }

    ~WindowManager()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished();
    }

    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Whether it took over the screen before any window of the test was shown.
    [[nodiscard]] bool running() const { return m_running; }

private:
    // A window manager owns the screen's WM_S0 selection once it manages the screen.
    static bool managed()
    {
        const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
            xcb_connect(nullptr, nullptr), &xcb_disconnect);
        if (xcb_connection_has_error(connection.get()))
            return false;
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
            xcb_intern_atom_reply(connection.get(), xcb_intern_atom(connection.get(), 0, 5, "WM_S0"), nullptr),
            &free);
        if (!atom)
            return false;
        const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&free)> owner(
            xcb_get_selection_owner_reply(connection.get(), xcb_get_selection_owner(connection.get(), atom->atom),
                                          nullptr),
            &free);
        return owner && owner->owner != XCB_NONE;
    }

    QProcess m_process;
    bool m_running = false;
};

} // namespace vantoro::test
