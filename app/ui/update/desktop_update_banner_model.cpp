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
    if (!m_updater)
        return;
    const Phase phase = m_updater->state().phase;
    if (phase == Phase::idle || phase == Phase::error)
        runDetached(this, m_updater->check());
}

void DesktopUpdateBannerModel::runAction()
{
    if (!m_updater)
        return;
    const Phase phase = m_updater->state().phase;
    if (phase == Phase::readyToInstall)
        runDetached(this, m_updater->install());
    else if (phase == Phase::error)
        runDetached(this, m_updater->check());
}

} // namespace vantoro
