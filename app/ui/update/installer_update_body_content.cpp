/*
 * Maps an installer updater's state to the status line, bar and buttons, with one function per
 * platform over shared helpers for downloading, verifying and failure. The step settles the action
 * label first and the dismiss label follows from it, so a step without an action has no dismiss
 * button either.
 */
#include "ui/update/installer_update_body_content.h"

#include "ui/update/update_percent.h"

namespace vantoro {

namespace {

// "Updating 43%", with a bar that shows the amount once there is one.
InstallerUpdateBodyContent installerDownloading(double progress)
{
    // The percentage is in the line from the start, unlike in the self-update banner; at 0 only
    // the bar is indeterminate.
    return InstallerUpdateBodyContent{
        .status = qtTrId("update_updating") + u' ' + updatePercent(progress),
        .showProgress = true,
        .indeterminate = progress <= 0,
        .progress = progress,
    };
}

InstallerUpdateBodyContent installerVerifying()
{
    return InstallerUpdateBodyContent{
        //% "Verifying package…"
        .status = qtTrId("update_verifying_package"),
        .showProgress = true,
        .indeterminate = true,
    };
}

InstallerUpdateBodyContent installerFailed(QString reason)
{
    return InstallerUpdateBodyContent{
        .status = std::move(reason), .isError = true, .actionLabel = qtTrId("core_retry")};
}

QString windowsInstallerFailure(std::optional<WindowsUpdateErrorKind> kind)
{
    // An empty optional equals none of the kinds, so a failure without a kind gets the general
    // text below.
    if (kind == WindowsUpdateErrorKind::checksumMismatch || kind == WindowsUpdateErrorKind::invalidArtifactMetadata) {
        //% "Package verification failed, please retry"
        return qtTrId("update_package_verification_failed");
    }
    return qtTrId("update_failed");
}

QString androidInstallerFailure(std::optional<AndroidUpdateErrorKind> kind)
{
    // The text names what the user has to change, since the same refusal would meet a retry.
    if (kind == AndroidUpdateErrorKind::permissionDenied) {
        //% "Allow \"install unknown apps\" in system settings"
        return qtTrId("update_allow_unknown_apps");
    }
    if (kind == AndroidUpdateErrorKind::checksumMismatch)
        return qtTrId("update_package_verification_failed");
    return qtTrId("update_failed");
}

} // namespace

InstallerUpdateBodyContent InstallerUpdateBodyContent::forWindows(const WindowsUpdateState& state, bool forced)
{
    using Step = WindowsUpdatePhase;
    InstallerUpdateBodyContent content;
    switch (state.phase) {
    case Step::idle:
        // Idle reads as work under way and has no button, whereas Android's idle waits for the
        // user to press one.
        content = {.status = qtTrId("update_checking"), .showProgress = true, .indeterminate = true};
        break;
    case Step::downloading:
        content = installerDownloading(state.progress);
        break;
    case Step::verifying:
        content = installerVerifying();
        break;
    case Step::readyToInstall:
        content = {.status = qtTrId("update_ready"), .actionLabel = qtTrId("update_install_and_relaunch")};
        break;
    case Step::installing:
        content = {.status = qtTrId("update_installing")};
        break;
    case Step::failed:
        content = installerFailed(windowsInstallerFailure(state.errorKind));
        break;
    }
    // A failed update shows "Retry" and "Cancel" when not forced, and "Retry" alone when forced.
    // While downloading, the action label is empty, so neither button shows in either case.
    if (!forced && !content.actionLabel.isEmpty())
        content.dismissLabel = qtTrId("core_cancel");
    return content;
}

InstallerUpdateBodyContent InstallerUpdateBodyContent::forAndroid(const AndroidUpdateState& state, bool forced)
{
    using Step = AndroidUpdatePhase;
    InstallerUpdateBodyContent content;
    switch (state.phase) {
    case Step::idle:
        content = {.actionLabel = qtTrId("update_now")};
        break;
    case Step::downloading:
        content = installerDownloading(state.progress);
        break;
    case Step::verifying:
        content = installerVerifying();
        break;
    // The button stays because the user may come back from the system's installer without
    // installing; AndroidUpdateBody::runAction accepts this phase as well.
    case Step::openingInstaller:
        //% "Opening installer…"
        content = {.status = qtTrId("update_opening_installer"), .actionLabel = qtTrId("core_retry")};
        break;
    case Step::failed:
        content = installerFailed(androidInstallerFailure(state.errorKind));
        break;
    }
    // Idle, openingInstaller and failed have an action, so these get "Later" in a dialog that is
    // not forced; downloading and verifying do not.
    if (!forced && !content.actionLabel.isEmpty())
        content.dismissLabel = qtTrId("update_later");
    return content;
}

} // namespace vantoro
