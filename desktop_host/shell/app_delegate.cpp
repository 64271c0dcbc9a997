#include "app_delegate.h"

#include "os/tray.h"

#include <QEvent>
#include <QWindow>

namespace vantoro::host {

AppDelegate::AppDelegate(QWindow& mainWindow, Tray& tray, QObject* parent)
    : QObject(parent)
    , m_mainWindow(&mainWindow)
    , m_tray(&tray)
{
    connect(m_tray, &Tray::showWindowRequested, this, &AppDelegate::showMainWindow);
    connect(m_tray, &Tray::quitRequested, this, &AppDelegate::quitRequested);
    if (m_tray->isAvailable())
        m_tray->show();
    m_mainWindow->installEventFilter(this);
}

void AppDelegate::showMainWindow()
{
    m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->requestActivate();
}

void AppDelegate::handleReopen()
{
    if (!m_mainWindow->isVisible())
        showMainWindow();
}

bool AppDelegate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_mainWindow || event->type() != QEvent::Close)
        return QObject::eventFilter(watched, event);
    if (m_tray->isAvailable())
        m_mainWindow->hide();
    else
        Q_EMIT quitRequested();
    return true;
}

} // namespace vantoro::host
