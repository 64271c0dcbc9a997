/*
 * Ties the tray and the main window's close button together. Tray signals show the window or pass
 * the wish to quit on, while an event filter on the window catches each close and turns it into
 * hiding or quitting, depending on the tray.
 */
#include "app_delegate.h"

#include "os/tray.h"

#include <QEvent>
#include <QWindow>

namespace vantoro::host {

AppDelegate::AppDelegate(QWindow& mainWindow, Tray& tray, Recording recording, QObject* parent)
    : QObject(parent)
    , m_mainWindow(&mainWindow)
    , m_tray(&tray)
    , m_recording(std::move(recording))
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
    // Asked again at every close, since a tray present at start may be gone by now.
    if (!m_tray->isAvailable()) {
        Q_EMIT quitRequested();
        return true;
    }
    m_mainWindow->hide();
    // A window that goes while the interview goes on would leave the user wondering.
    if (!m_toldStillRecording && m_recording()) {
        // Set only when the message goes out, so closing while nothing records leaves the notice
        // for a later close.
        m_toldStillRecording = true;
        m_tray->showMessage(stillRecordingTitle(), stillRecordingMessage());
    }
    return true;
}

QString AppDelegate::stillRecordingTitle()
{
    return u"面试仍在进行"_qs;
}

QString AppDelegate::stillRecordingMessage()
{
    return u"窗口已隐藏，录音没有停止。点击托盘中的 Vantoro 图标，选择“显示Vantoro”即可回到面试；选择“退出Vantoro”会结束录音。"_qs;
}

} // namespace vantoro::host
