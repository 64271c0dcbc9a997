/*
 * Reduces Qt's application states to one foreground flag and signals only when that flag flips.
 * Active to inactive keeps it true and emits nothing; inactive to hidden emits false.
 */
#include "platform/audio/desktop_app_lifecycle.h"

#include <QGuiApplication>

namespace vantoro {

DesktopAppLifecycle::DesktopAppLifecycle(QObject* parent)
    : AppLifecycle(parent)
    , m_foreground(countsAsForeground(QGuiApplication::applicationState()))
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &DesktopAppLifecycle::applicationStateChanged);
}

bool DesktopAppLifecycle::countsAsForeground(Qt::ApplicationState state)
{
    return state == Qt::ApplicationActive || state == Qt::ApplicationInactive;
}

void DesktopAppLifecycle::applicationStateChanged(Qt::ApplicationState state)
{
    const bool foreground = countsAsForeground(state);
    if (foreground == m_foreground)
        return;
    // Stored before the signal, so a slot that calls `isForeground()` reads the new value.
    m_foreground = foreground;
    emit foregroundChanged(foreground);
}

} // namespace vantoro
