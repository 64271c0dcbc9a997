#include "ui/update/desktop_update_banner_model.h"

#include "platform/update/desktop_auto_updater.h"
#include "utils/detached.h"

namespace vantoro {

using Phase = DesktopUpdatePhase;

DesktopUpdateBannerModel::DesktopUpdateBannerModel(DesktopAutoUpdater& updater, QString version, bool closable,
                                                   QObject* parent)
    : QObject(parent)
    , m_updater(&updater)
    , m_version(std::move(version))
    , m_closable(closable)
{
    connect(&updater, &DesktopAutoUpdater::stateChanged, this, &DesktopUpdateBannerModel::refresh);
    refresh();
}

void DesktopUpdateBannerModel::refresh()
{
    if (!m_updater)
        return;
    m_content = DesktopUpdateBannerContent::forState(m_updater->state(), m_version, m_closable);
    emit changed();
}

void DesktopUpdateBannerModel::start()
{
    DesktopAutoUpdater* updater = m_updater.data();
    if (!updater)
        return;
    const Phase phase = updater->state().phase;
    if (phase == Phase::idle || phase == Phase::error)
        runDetached(this, updater->check());
}

void DesktopUpdateBannerModel::runAction()
{
    DesktopAutoUpdater* updater = m_updater.data();
    if (!updater)
        return;
    const Phase phase = updater->state().phase;
    if (phase == Phase::readyToInstall)
        runDetached(this, updater->install());
    else if (phase == Phase::error)
        runDetached(this, updater->check());
}

} // namespace vantoro
