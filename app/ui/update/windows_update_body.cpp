/*
 * Feeds the updater's state into the installer body and turns the body's button into updater
 * calls. Each stateChanged signal leads to refresh(), which rebuilds the shown content from the
 * current state, so the body keeps no copy of the progress.
 */
#include "ui/update/windows_update_body.h"

#include "platform/update/windows_app_updater.h"
#include "utils/detached.h"

namespace vantoro {

WindowsUpdateBody::WindowsUpdateBody(WindowsAppUpdater& updater, AppUpdateDecision decision, bool forced,
                                     QObject* parent)
    : InstallerUpdateBody(parent)
    , m_updater(&updater)
    , m_decision(std::move(decision))
    , m_forced(forced)
{
    // The reset comes before the connection and the first refresh, so a forced body first draws
    // the state left by the reset, not that of an earlier attempt.
    if (m_forced)
        updater.reset();
    connect(&updater, &WindowsAppUpdater::stateChanged, this, &WindowsUpdateBody::refresh);
    refresh();
}

void WindowsUpdateBody::refresh()
{
    if (m_updater)
        show(InstallerUpdateBodyContent::forWindows(m_updater->state(), m_forced));
}

void WindowsUpdateBody::start()
{
    if (m_forced && m_updater)
        runDetached(this, m_updater->download(m_decision));
}

void WindowsUpdateBody::runAction()
{
    WindowsAppUpdater* updater = m_updater.data();
    if (!updater)
        return;
    const WindowsUpdateState& state = updater->state();
    // A failed launch counts like a ready package: readyToInstall and failed with launch both
    // install, failed with another kind downloads again, and in other phases the action does
    // nothing.
    const bool relaunch = state.phase == WindowsUpdatePhase::readyToInstall
        || (state.phase == WindowsUpdatePhase::failed && state.errorKind == WindowsUpdateErrorKind::launch);
    if (relaunch)
        runDetached(this, updater->install());
    else if (state.phase == WindowsUpdatePhase::failed)
        runDetached(this, updater->download(m_decision));
}

} // namespace vantoro
