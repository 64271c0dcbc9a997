/*
 * Builds, copies, prints and hashes the desktop update state, a plain value that its owner
 * replaces whole at each change.
 */
#include "platform/update/desktop_update_state.h"

#include <QHashFunctions>

namespace vantoro {

DesktopUpdateState DesktopUpdateState::failed(QString message)
{
    return DesktopUpdateState{.phase = DesktopUpdatePhase::error, .errorMessage = std::move(message)};
}

// An argument left out keeps the current value, so a version can be replaced but not cleared. A
// progress of 0.0 counts as given and does reset it.
DesktopUpdateState DesktopUpdateState::copyWith(DesktopUpdatePhase newPhase, std::optional<double> newProgress,
                                                std::optional<QString> newVersion) const
{
    return DesktopUpdateState{
        .phase = newPhase,
        .progress = newProgress.value_or(progress),
        .version = newVersion ? std::move(newVersion) : version,
        .errorMessage = errorMessage,
    };
}

QString DesktopUpdateState::toString() const
{
    return u"DesktopUpdateState("_qs + describe(phase) + u", progress="_qs + QString::number(progress)
        + u", version="_qs + version.value_or(u"null"_qs) + u", err="_qs + errorMessage.value_or(u"null"_qs) + u')';
}

size_t qHash(const DesktopUpdateState& state, size_t seed) noexcept
{
    // Absent and empty texts hash alike although they compare unequal. That is allowed: equal
    // states still have equal hashes.
    return qHashMulti(seed, static_cast<int>(state.phase), state.progress, state.version.value_or(QString()),
                      state.errorMessage.value_or(QString()));
}

} // namespace vantoro
