/*
 * Keeps the Windows update state and signals its changes, while both update steps finish at once
 * without touching it.
 */
#include "platform/update/windows_app_updater.h"

#include <QHashFunctions>

namespace vantoro {

size_t qHash(const WindowsUpdateState& state, size_t seed) noexcept
{
    // The enum's values start at 0, so -1 keeps "no error" apart from checksumMismatch.
    return qHashMulti(seed, static_cast<int>(state.phase), state.progress,
                      state.errorKind ? static_cast<int>(*state.errorKind) : -1);
}

void WindowsAppUpdater::reset()
{
    setState({});
}

void WindowsAppUpdater::setState(const WindowsUpdateState& state)
{
    if (m_state == state)
        return;
    m_state = state;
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
