/*
 * Shows the Android updater's state in the dialog: its stateChanged runs refresh, which hands new
 * content to show, and the button starts downloadAndInstall with the decision kept since
 * construction.
 */
#include "ui/update/android_update_body.h"

#include "platform/update/android_app_updater.h"
#include "utils/detached.h"

namespace vantoro {

AndroidUpdateBody::AndroidUpdateBody(AndroidAppUpdater& updater, AppUpdateDecision decision, bool forced,
                                     QObject* parent)
    : InstallerUpdateBody(parent)
    , m_updater(&updater)
    , m_decision(std::move(decision))
    , m_forced(forced)
{
    // Reset comes before the first refresh, so the body opens on the state that the reset leaves.
    updater.reset();
    connect(&updater, &AndroidAppUpdater::stateChanged, this, &AndroidUpdateBody::refresh);
    refresh();
}

void AndroidUpdateBody::refresh()
{
    if (m_updater)
        show(InstallerUpdateBodyContent::forAndroid(m_updater->state(), m_forced));
}

void AndroidUpdateBody::runAction()
{
    AndroidAppUpdater* updater = m_updater.data();
    if (!updater)
        return;
    // A press while downloading or verifying is ignored, so no second download starts over the
    // first.
    const AndroidUpdatePhase phase = updater->state().phase;
    if (phase == AndroidUpdatePhase::idle || phase == AndroidUpdatePhase::openingInstaller
        || phase == AndroidUpdatePhase::failed)
        runDetached(this, updater->downloadAndInstall(m_decision));
}

} // namespace vantoro
