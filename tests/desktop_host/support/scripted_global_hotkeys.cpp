/*
 * Keeps registered keys in a table and emits pressed for ids found there.
 */
#include "desktop_host/support/scripted_global_hotkeys.h"

namespace vantoro::test {

bool ScriptedGlobalHotkeys::registerKey(quint32 id, quint32 keysym, Qt::KeyboardModifiers modifiers)
{
    // A refused key is neither stored nor counted; registering a used id again replaces its entry.
    if (m_heldElsewhere.contains(keysym))
        return false;
    ++m_registrations;
    m_registered.insert(id, {keysym, modifiers});
    return true;
}

void ScriptedGlobalHotkeys::unregisterKey(quint32 id)
{
    m_registered.remove(id);
}

void ScriptedGlobalHotkeys::press(quint32 id)
{
    if (m_registered.contains(id))
        Q_EMIT pressed(id);
}

} // namespace vantoro::test
