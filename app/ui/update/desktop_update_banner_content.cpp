/*
 * Maps a self-update state, the offer and the closable flag to the banner's texts, bar and
 * buttons. Each call starts from empty content, so a phase sets just what it shows and nothing
 * carries over from the phase before.
 */
#include "ui/update/desktop_update_banner_content.h"

#include "ui/update/update_percent.h"

namespace vantoro {

using Phase = DesktopUpdatePhase;

DesktopUpdateBannerContent DesktopUpdateBannerContent::forState(const DesktopUpdateState& state,
                                                                const DesktopUpdateOffer& offer, bool closable)
{
    // If the driver reports 2.1.0 and the offer says 2.0.0, the suffix is " 2.1.0". An empty
    // version from the driver still wins over the offer's, and leaves no trailing space.
    const QString shown = state.version.value_or(offer.version);
    const QString suffix = shown.isEmpty() ? QString() : u' ' + shown;
    DesktopUpdateBannerContent content;
    content.progress = state.progress;
    switch (state.phase) {
    case Phase::idle:
        //% "New version available"
        content.title = qtTrId("update_new_version_available") + suffix;
        content.subtitle = offer.notes;
        // The label goes with the page, because the button's action in this phase is to open it.
        if (offer.page) {
            //% "Open download page"
            content.actionLabel = qtTrId("update_open_download_page");
        }
        content.showLater = closable;
        break;
    case Phase::checking:
        //% "Checking for updates…"
        content.title = qtTrId("update_checking");
        content.showProgress = content.indeterminate = true;
        break;
    case Phase::downloading:
        //% "Updating"
        content.title = qtTrId("update_updating") + suffix;
        // Until progress passes 0 the title has no percentage and the bar is indeterminate; above
        // 0 both show the amount.
        if (state.progress > 0)
            content.title += u' ' + updatePercent(state.progress);
        content.showProgress = true;
        content.indeterminate = state.progress <= 0;
        content.showLater = closable;
        break;
    case Phase::extracting:
        //% "Preparing to install…"
        content.title = qtTrId("update_preparing");
        content.showProgress = content.indeterminate = true;
        break;
    case Phase::readyToInstall:
        //% "Update ready"
        content.title = qtTrId("update_ready") + suffix;
        //% "Install & Relaunch"
        content.actionLabel = qtTrId("update_install_and_relaunch");
        content.showLater = closable;
        break;
    case Phase::installing:
        //% "Installing and relaunching…"
        content.title = qtTrId("update_installing");
        content.showProgress = content.indeterminate = true;
        break;
    // Reuses the "Update ready" text, but without a version, a button or "Later".
    case Phase::installed:
        content.title = qtTrId("update_ready");
        break;
    case Phase::error:
        //% "Update failed"
        content.title = qtTrId("update_failed");
        // A failure without a message leaves the subtitle empty, and the title alone tells of it.
        content.subtitle = state.errorMessage.value_or(QString());
        content.actionLabel = qtTrId("core_retry");
        content.isError = true;
        content.showLater = closable;
        break;
    }
    return content;
}

} // namespace vantoro
