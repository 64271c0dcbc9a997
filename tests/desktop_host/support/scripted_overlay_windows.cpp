/*
 * Places a new panel at (0, 0), whatever the screen's position.
 */
#include "desktop_host/support/scripted_overlay_windows.h"

namespace vantoro::test {

ScriptedOverlayPanel::ScriptedOverlayPanel(QSize size, QRect screen)
    : m_frame(QPoint(0, 0), size)
    , m_screen(screen)
{
}

} // namespace vantoro::test
