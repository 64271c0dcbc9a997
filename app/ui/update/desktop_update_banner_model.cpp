/*
 * Keeps the banner in step with the desktop updater: its stateChanged runs refresh, which rebuilds
 * the content and emits changed for the properties. The two actions read the updater's phase at
 * the moment of the call, not the stored content, and choose the step from it.
 */
#include "ui/update/desktop_update_banner_model.h"

#include "platform/update/desktop_auto_updater.h"
#include "utils/detached.h"
#include "utils/url_launcher.h"

namespace vantoro {

using Phase = DesktopUpdatePhase;

DesktopUpdateBannerModel::DesktopUpdateBannerModel(DesktopAutoUpdater& updater, DesktopUpdateOffer offer,
                                                   UrlLauncher& launcher, bool closable, QObject* parent)
    : QObject(parent)
    , m_updater(&updater)
    , m_offer(std::move(offer))
    , m_launcher(launcher)
    , m_closable(closable)
{
    connect(&updater, &DesktopAutoUpdater::stateChanged, this, &DesktopUpdateBannerModel::refresh);
    refresh();
}

void DesktopUpdateBannerModel::refresh()
{
    // Once the updater is destroyed, the last content stays and the actions do nothing.
    if (!m_updater)
        return;
    m_content = DesktopUpdateBannerContent::forState(m_updater->state(), m_offer, m_closable);
    emit changed();
}

void DesktopUpdateBannerModel::start()
{
    DesktopAutoUpdater* updater = m_updater.data();
    if (!updater)
        return;
    const Phase phase = updater->state().phase;
    // A banner made while a download runs or an update is ready joins that run instead of starting
    // another check.
    if (phase == Phase::idle || phase == Phase::error)
        runDetached(this, updater->check());
}

void DesktopUpdateBannerModel::runAction()
{
    DesktopAutoUpdater* updater = m_updater.data();
    if (!updater)
        return;
    const Phase phase = updater->state().phase;
    // Idle without a page matches no branch, so the press does nothing.
    if (phase == Phase::idle && m_offer.page) {
        // Nothing more to offer when the system does not take it.
        static_cast<void>(m_launcher.openUrl(*m_offer.page));
    } else if (phase == Phase::readyToInstall) {
        runDetached(this, updater->install());
    } else if (phase == Phase::error) {
        runDetached(this, updater->check());
    }
}

} // namespace vantoro
