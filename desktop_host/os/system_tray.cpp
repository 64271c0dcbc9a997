/*
 * Builds the tray icon's menu and turns its actions and a plain click into the signals of Tray.
 * What showing or quitting means is left to whoever connects to them.
 */
#include "system_tray.h"

#include "shell/waveform_icon.h"

namespace vantoro::host {

SystemTray::SystemTray(QObject* parent)
    : Tray(parent)
    , m_icon(waveformIcon())
{
    m_icon.setToolTip(u"Vantoro"_qs);
    connect(m_menu.addAction(u"显示Vantoro"_qs), &QAction::triggered, this, &Tray::showWindowRequested);
    m_menu.addSeparator();
    connect(m_menu.addAction(u"退出Vantoro"_qs), &QAction::triggered, this, &Tray::quitRequested);
    // The icon doesn't own the menu. m_menu is declared before m_icon and so outlives it.
    m_icon.setContextMenu(&m_menu);
    // Some trays open no menu on a plain click; there the click shows the window.
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            Q_EMIT showWindowRequested();
    });
}

bool SystemTray::isAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTray::show()
{
    m_icon.show();
}

void SystemTray::showMessage(const QString& title, const QString& message)
{
    m_icon.showMessage(title, message, m_icon.icon());
}

} // namespace vantoro::host
