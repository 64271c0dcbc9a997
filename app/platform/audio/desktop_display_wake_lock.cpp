/*
 * Keeps the display on with an asynchronous inhibit request whose reply carries the cookie needed
 * to end it. A switch records the latest wish, and a pending call or a held cookie keeps a second
 * request from going out. When the reply comes it is checked against that wish: the cookie is
 * either kept or released at once. Destruction releases a held cookie and leaves a pending call to
 * clean up after itself.
 */
#include "platform/audio/desktop_display_wake_lock.h"

#include "utils/logging.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <utility>

namespace vantoro {

namespace {

VANTORO_LOGGING_CATEGORY(lcDisplayWakeLock, "DisplayWakeLock")

const QString kScreenSaverService = u"org.freedesktop.ScreenSaver"_qs;
const QString kScreenSaverPath = u"/org/freedesktop/ScreenSaver"_qs;

QDBusMessage screenSaverCall(const QString& method)
{
    return QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath, kScreenSaverService, method);
}

// The reply is not awaited, so a failed release goes unnoticed here.
void releaseInhibit(QDBusConnection& bus, uint cookie)
{
    auto call = screenSaverCall(u"UnInhibit"_qs);
    call << cookie;
    bus.asyncCall(call);
}

} // namespace

DesktopDisplayWakeLock::DesktopDisplayWakeLock(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
{
}

DesktopDisplayWakeLock::~DesktopDisplayWakeLock()
{
    if (m_cookie)
        releaseInhibit(m_bus, *m_cookie);
    if (!m_inhibitCall)
        return;
    // The answer still on its way holds an inhibit nobody would end: end it when it comes.
    m_inhibitCall->setParent(QCoreApplication::instance());
    // The connection is copied because this object's members are gone by the time the answer
    // comes; the watcher serves as context for the same reason.
    connect(m_inhibitCall, &QDBusPendingCallWatcher::finished, m_inhibitCall,
            [bus = m_bus](QDBusPendingCallWatcher* watcher) mutable {
                watcher->deleteLater();
                if (const QDBusPendingReply<uint> reply = *watcher; !reply.isError())
                    releaseInhibit(bus, reply.value());
            });
}

void DesktopDisplayWakeLock::setEnabled(bool enabled)
{
    // Switching off during a pending call only changes the wish. On, off, on before the answer
    // thus sends one request and keeps its cookie.
    m_wanted = enabled;
    if (enabled && !m_cookie && !m_inhibitCall)
        inhibit();
    else if (!enabled && m_cookie)
        releaseInhibit(m_bus, *std::exchange(m_cookie, std::nullopt));
}

void DesktopDisplayWakeLock::inhibit()
{
    // A call on a connection that never opened is never answered.
    if (!m_bus.isConnected()) {
        // No call is recorded as pending, so a later switch to on tries again.
        reportUnavailable(m_bus.lastError().name());
        return;
    }
    auto call = screenSaverCall(u"Inhibit"_qs);
    call << u"Vantoro"_qs << u"A live session is on screen"_qs;
    m_inhibitCall = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(m_inhibitCall, &QDBusPendingCallWatcher::finished, this, &DesktopDisplayWakeLock::inhibitAnswered);
}

void DesktopDisplayWakeLock::inhibitAnswered(QDBusPendingCallWatcher* watcher)
{
    // Deletion is deferred because the watcher is still emitting its signal and is read below.
    watcher->deleteLater();
    m_inhibitCall.clear();
    const QDBusPendingReply<uint> reply = *watcher;
    if (reply.isError()) {
        reportUnavailable(reply.error().name());
        return;
    }
    if (m_wanted)
        m_cookie = reply.value();
    else
        releaseInhibit(m_bus, reply.value());
}

void DesktopDisplayWakeLock::reportUnavailable(const QString& reason)
{
    // The flag is never reset, so repeated failures log one warning per object.
    if (!std::exchange(m_reportedUnavailable, true))
        qCWarning(lcDisplayWakeLock) << "No screen saver to inhibit, the display may sleep:" << reason;
}

} // namespace vantoro
