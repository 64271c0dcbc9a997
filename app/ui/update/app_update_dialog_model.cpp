/*
 * Picks one body for the update dialog when constructed and turns the buttons into a request to
 * close or an opened page. Requests leave through closeRequested; the ending comes back through
 * finish, which opens the page when the answer was to update, fixes the choice and emits finished.
 * A forced dialog sends no closeRequested from here.
 */
#include "ui/update/app_update_dialog_model.h"

#include "ui/update/android_update_body.h"
#include "ui/update/update_page.h"
#include "ui/update/windows_update_body.h"
#include "utils/url_launcher.h"

namespace vantoro {

using Phase = DesktopUpdatePhase;

// The page and the forced flag are read from m_decision because the parameter has been moved from
// by then. This relies on m_decision being declared before both in the class.
AppUpdateDialogModel::AppUpdateDialogModel(AppUpdateDecision decision, AppUpdaters updaters, UrlLauncher& launcher,
                                           QObject* parent)
    : QObject(parent)
    , m_decision(std::move(decision))
    , m_page(updatePageOf(m_decision))
    , m_forced(m_decision.action == AppUpdateAction::forceUpdate)
    , m_launcher(launcher)
{
    // shownBody names an updater's body only while that updater's pointer is set, so the
    // dereferences below hold.
    switch (updaters.shownBody()) {
    case AppUpdateBody::SelfUpdateBanner:
        m_updater = updaters.desktop;
        m_banner
            = new DesktopUpdateBannerModel(*m_updater, DesktopUpdateOffer::of(m_decision), launcher, !m_forced, this);
        connect(m_updater, &DesktopAutoUpdater::stateChanged, this, &AppUpdateDialogModel::followUpdater);
        // The updater may have failed before this dialog was made, and no signal would then
        // announce it.
        followUpdater();
        break;
    case AppUpdateBody::WindowsInstaller:
        m_installer = new WindowsUpdateBody(*updaters.windows, m_decision, m_forced, this);
        break;
    case AppUpdateBody::AndroidInstaller:
        m_installer = new AndroidUpdateBody(*updaters.android, m_decision, m_forced, this);
        break;
    case AppUpdateBody::Plain:
        break;
    }
    // The installer's buttons come and go with its steps.
    if (m_installer)
        connect(m_installer, &InstallerUpdateBody::changed, this, &AppUpdateDialogModel::changed);
}

QString AppUpdateDialogModel::title() const
{
    if (!m_decision.messageTitle.isEmpty())
        return m_decision.messageTitle;
    return qtTrId("update_new_version_available");
}

QString AppUpdateDialogModel::versionLine() const
{
    return m_decision.current.version + u" -> "_qs + m_decision.target.version;
}

bool AppUpdateDialogModel::hasActions() const
{
    // A forced Android body that is downloading has neither label, so this is false until a later
    // step brings a button.
    if (m_installer)
        return !m_installer->dismissLabel().isEmpty() || !m_installer->actionLabel().isEmpty();
    return showsPlain() || m_offersDownloadPage;
}

// The self-update cannot go on once it failed; while nothing is under way the banner offers
// the page itself.
void AppUpdateDialogModel::followUpdater()
{
    if (!m_updater)
        return;
    const bool offers = m_forced && m_page && m_updater->state().phase == Phase::error;
    // The updater's state can change without changing the offer; changed is emitted only when the
    // offer flips.
    if (offers == m_offersDownloadPage)
        return;
    m_offersDownloadPage = offers;
    emit changed();
}

void AppUpdateDialogModel::openPage()
{
    // The launcher's answer is not used: there is nothing more to offer when it fails.
    if (m_page)
        static_cast<void>(m_launcher.openUrl(*m_page));
}

void AppUpdateDialogModel::updateNow()
{
    if (m_forced)
        openPage();
    else
        emit closeRequested(true);
}

void AppUpdateDialogModel::openDownloadPage()
{
    if (m_offersDownloadPage)
        openPage();
}

void AppUpdateDialogModel::later()
{
    if (!m_forced)
        emit closeRequested(false);
}

void AppUpdateDialogModel::finish(const QVariant& result)
{
    // Both the dialog and showAppUpdateDialog may call this; a second call must not open the page
    // or emit finished again.
    if (m_choice)
        return;
    // The type is tested first because toBool would also convert a string such as "true". An
    // invalid QVariant, or true without a page, counts as dismissed.
    const bool update = result.typeId() == QMetaType::Bool && result.toBool() && m_page;
    if (update)
        openPage();
    m_choice = update ? AppUpdateChoice::OpenedUpdatePage : AppUpdateChoice::Dismissed;
    emit finished(*m_choice);
}

} // namespace vantoro
