#pragma once

#include "platform/audio/app_lifecycle.h"

namespace vantoro::test {

// The app's foreground as the test sets it.
class ScriptedAppLifecycle final : public AppLifecycle {
public:
    [[nodiscard]] bool isForeground() const override { return m_foreground; }

    void setForeground(bool foreground)
    {
        if (foreground == m_foreground)
            return;
        m_foreground = foreground;
        emit foregroundChanged(foreground);
    }

private:
    bool m_foreground = true;
};

} // namespace vantoro::test
