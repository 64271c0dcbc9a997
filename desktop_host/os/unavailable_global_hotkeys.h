#pragma once

#include "os/global_hotkeys.h"

namespace vantoro::host {

// Where nothing can take keys system-wide (Wayland, no display): every key is refused.
class UnavailableGlobalHotkeys final : public GlobalHotkeys {
    Q_OBJECT

public:
    using GlobalHotkeys::GlobalHotkeys;

    [[nodiscard]] bool registerKey(quint32 id, quint32 keysym, Qt::KeyboardModifiers modifiers) override;
    void unregisterKey(quint32 id) override;
};

} // namespace vantoro::host
