#include "platform/update/android_app_updater.h"

namespace vantoro {

QString describe(AndroidUpdatePhase phase)
{
    switch (phase) {
    case AndroidUpdatePhase::idle:
        return u"AndroidUpdatePhase.idle"_qs;
    case AndroidUpdatePhase::downloading:
        return u"AndroidUpdatePhase.downloading"_qs;
    case AndroidUpdatePhase::verifying:
        return u"AndroidUpdatePhase.verifying"_qs;
    case AndroidUpdatePhase::openingInstaller:
        return u"AndroidUpdatePhase.openingInstaller"_qs;
    case AndroidUpdatePhase::failed:
        break;
    }
    return u"AndroidUpdatePhase.failed"_qs;
}

QString describe(AndroidUpdateErrorKind kind)
{
    switch (kind) {
    case AndroidUpdateErrorKind::checksumMismatch:
        return u"AndroidUpdateErrorKind.checksumMismatch"_qs;
    case AndroidUpdateErrorKind::download:
        return u"AndroidUpdateErrorKind.download"_qs;
    case AndroidUpdateErrorKind::generic:
        return u"AndroidUpdateErrorKind.generic"_qs;
    case AndroidUpdateErrorKind::permissionDenied:
        break;
    }
    return u"AndroidUpdateErrorKind.permissionDenied"_qs;
}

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
