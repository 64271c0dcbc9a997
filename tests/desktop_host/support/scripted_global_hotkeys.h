#pragma once

#include "os/global_hotkeys.h"

#include <QHash>
#include <QSet>

namespace vantoro::test {

// Global keys that the test presses; chosen keysyms can be held by "another program".
class ScriptedGlobalHotkeys final : public host::GlobalHotkeys {
    Q_OBJECT

public:
    struct Key {
        quint32 keysym;
        Qt::KeyboardModifiers modifiers;
    };

    [[nodiscard]] bool registerKey(quint32 id, quint32 keysym, Qt::KeyboardModifiers modifiers) override;
    void unregisterKey(quint32 id) override;

    void holdElsewhere(quint32 keysym) { m_heldElsewhere.insert(keysym); }
    // Presses a registered key; an unregistered one does nothing, as on a real desktop.
    void press(quint32 id);

    [[nodiscard]] const QHash<quint32, Key>& registered() const { return m_registered; }
    [[nodiscard]] int registrations() const { return m_registrations; }

private:
    QHash<quint32, Key> m_registered;
    QSet<quint32> m_heldElsewhere;
    int m_registrations = 0;
};

} // namespace vantoro::test
