/*
 * Refuses each key the way a key already taken is refused, with false, and logs the reason on the
 * first attempt only.
 */
#include "os/unavailable_global_hotkeys.h"

#include "utils/logging.h"

namespace vantoro::host {

VANTORO_LOGGING_CATEGORY(lcGlobalHotkeys, "vantoro.hotkeys")

bool UnavailableGlobalHotkeys::registerKey(quint32 /*id*/, quint32 /*keysym*/, Qt::KeyboardModifiers /*modifiers*/)
{
    static bool told = false;
    if (!std::exchange(told, true))
        qCWarning(lcGlobalHotkeys) << "[overlay-hotkey] global keys need an X11 session; none is registered";
    return false;
}

void UnavailableGlobalHotkeys::unregisterKey(quint32 /*id*/) { }

} // namespace vantoro::host
