#include "platform/update/windows_app_updater.h"

#include <QHashFunctions>

namespace vantoro {

size_t qHash(const WindowsUpdateState& state, size_t seed) noexcept
{
    return qHashMulti(seed, static_cast<int>(state.phase), state.progress,
                      state.errorKind ? static_cast<int>(*state.errorKind) : -1);
}

void WindowsAppUpdater::reset()
{
    const WindowsUpdateState idle;
    if (m_state == idle)
        return;
    m_state = idle;
    emit stateChanged();
}

QCoro::Task<void> WindowsAppUpdater::download(AppUpdateDecision /*decision*/)
{
    co_return;
}

QCoro::Task<void> WindowsAppUpdater::install()
{
    co_return;
}

} // namespace vantoro
