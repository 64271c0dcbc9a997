#pragma once

#include "os/tray.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace vantoro::host {

// The tray item of the desktop session (StatusNotifierItem or the X11 system tray).
class SystemTray final : public Tray {
    Q_OBJECT

public:
    explicit SystemTray(QObject* parent = nullptr);

    [[nodiscard]] bool isAvailable() const override;
    void show() override;
    void showMessage(const QString& title, const QString& message) override;

private:
    QMenu m_menu;
    QSystemTrayIcon m_icon;
};

} // namespace vantoro::host
