#include "platform/update/android_app_updater.h"

namespace vantoro {

QString AndroidUpdateState::toString() const
{
    return u"AndroidUpdateState("_qs + describe(phase) + u", progress="_qs + QString::number(progress) + u", err="_qs
        + (errorKind ? describe(*errorKind) : u"null"_qs) + u')';
}

void AndroidAppUpdater::reset()
{
    const AndroidUpdateState idle;
    if (m_state == idle)
        return;
    m_state = idle;
    emit stateChanged();
}

QCoro::Task<void> AndroidAppUpdater::downloadAndInstall(AppUpdateDecision /*decision*/)
{
    co_return;
}

} // namespace vantoro
