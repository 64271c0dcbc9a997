#pragma once

#include "platform/audio/display_wake_lock.h"

#include <QDBusConnection>
#include <QObject>
#include <QPointer>

#include <optional>

class QDBusPendingCallWatcher;

namespace vantoro {

// Keeps the display on through the desktop's screen-saver inhibit over D-Bus. Calls never
// block; where no screen saver answers, the display follows its own power settings.
class DesktopDisplayWakeLock final : public QObject, public DisplayWakeLock {
    Q_OBJECT

public:
    explicit DesktopDisplayWakeLock(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    ~DesktopDisplayWakeLock() override;

    void setEnabled(bool enabled) override;

private:
    void inhibit();
    void inhibitAnswered(QDBusPendingCallWatcher* watcher);
    void reportUnavailable(const QString& reason);

    QDBusConnection m_bus;
    bool m_wanted = false;
    QPointer<QDBusPendingCallWatcher> m_inhibitCall;
    std::optional<uint> m_cookie;
    bool m_reportedUnavailable = false;
};

} // namespace vantoro
