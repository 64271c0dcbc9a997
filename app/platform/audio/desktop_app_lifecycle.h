#pragma once

#include "platform/audio/app_lifecycle.h"

namespace vantoro {

// Follows the application state Qt reports. A desktop window that only lost the focus stays
// in the foreground: the interview usually runs in another window beside it.
class DesktopAppLifecycle final : public AppLifecycle {
    Q_OBJECT

public:
    explicit DesktopAppLifecycle(QObject* parent = nullptr);

    [[nodiscard]] bool isForeground() const override { return m_foreground; }

    // Only a hidden or suspended application is in the background.
    [[nodiscard]] static bool countsAsForeground(Qt::ApplicationState state);

private:
    void applicationStateChanged(Qt::ApplicationState state);

    bool m_foreground;
};

} // namespace vantoro
