/*
 * Holds the Android update state and signals its changes, while the download step finishes at once
 * and leaves the state alone.
 */
#include "platform/update/android_app_updater.h"

namespace vantoro {

QString AndroidUpdateState::toString() const
{
    return u"AndroidUpdateState("_qs + describe(phase) + u", progress="_qs + QString::number(progress) + u", err="_qs
        + (errorKind ? describe(*errorKind) : u"null"_qs) + u')';
}

void AndroidAppUpdater::reset()
{
    setState({});
}

void AndroidAppUpdater::setState(const AndroidUpdateState& state)
{
    // An equal state is dropped, so a reset of an untouched updater emits nothing.
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

QCoro::Task<void> AndroidAppUpdater::downloadAndInstall(AppUpdateDecision /*decision*/)
{
    co_return;
}

} // namespace vantoro
