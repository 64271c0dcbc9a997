#pragma once

#include "platform/audio/display_wake_lock.h"

#include <QList>

namespace vantoro::test {

// Records every switch of the wake lock, in order.
class ScriptedDisplayWakeLock final : public DisplayWakeLock {
public:
    void setEnabled(bool enabled) override { switches << enabled; }

    [[nodiscard]] bool isEnabled() const { return !switches.isEmpty() && switches.last(); }

    QList<bool> switches;
};

} // namespace vantoro::test
