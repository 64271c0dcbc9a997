#pragma once

#include "platform/audio/display_wake_lock.h"

namespace vantoro {

// A desktop's display sleep follows its own power settings; the app leaves them alone.
class DesktopDisplayWakeLock final : public DisplayWakeLock {
public:
    DesktopDisplayWakeLock() = default;

    void setEnabled(bool) override { }
};

} // namespace vantoro
