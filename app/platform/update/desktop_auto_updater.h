#pragma once

#include "platform/channels/method_channel.h"
#include "platform/update/desktop_update_state.h"
#include "utils/stream.h"

#include <QCoroTask>
#include <QObject>

#include <optional>

namespace vantoro {

class BinaryMessenger;

// The app's one driver of the desktop program's self-update plug-in: it asks for checks,
// installs and cancels, and turns the plug-in's events into a state the banner shows.
class DesktopAutoUpdater : public QObject {
    Q_OBJECT

public:
    explicit DesktopAutoUpdater(BinaryMessenger& messenger, QObject* parent = nullptr);

    [[nodiscard]] const DesktopUpdateState& state() const { return m_state; }

    // Subscribes once and switches the plug-in's scheduled checks off.
    QCoro::Task<void> init();
    QCoro::Task<void> check(std::optional<QString> feedUrl = {});
    QCoro::Task<void> install();
    // Never fails: the state goes back to idle whatever the plug-in says.
    QCoro::Task<void> dismiss();

signals:
    void stateChanged();

private:
    void subscribe();
    void setState(DesktopUpdateState state);
    void onNativeEvent(const QVariant& event);

    MethodChannel m_methods;
    Stream<QVariant> m_events;
    std::optional<StreamSubscription> m_subscription;
    DesktopUpdateState m_state;
};

} // namespace vantoro
