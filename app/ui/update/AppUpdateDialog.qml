import QtQuick
import QtQuick.Layouts
import Vantoro

// The update dialog: the self-update banner where the program updates itself, the release's
// message with the installer's steps where it downloads its own installer, otherwise the
// release's message and the way to its page. A forced one cannot be closed.
AdaptiveAppDialog {
    id: root

    required property AppUpdateDialogModel viewModel

    objectName: "appUpdateDialog"
    title: viewModel.title
    iconName: "system_update"
    maximumWidth: 480
    barrierDismissible: !viewModel.forced
    showCloseButton: !viewModel.forced
    hasActions: viewModel.hasActions
    onFinished: result => viewModel.finish(result)

    Connections {
        target: root.viewModel

        function onCloseRequested(result) {
            root.closeWith(result);
        }
    }

    Loader {
        objectName: "appUpdateBannerBody"
        active: root.viewModel.showsBanner
        visible: active
        Layout.fillWidth: true
        Layout.preferredWidth: 360

        sourceComponent: DesktopUpdateBanner {
            viewModel: root.viewModel.banner
            onLaterClicked: root.viewModel.later()
        }
    }

    AppText {
        objectName: "appUpdateMessage"
        visible: !root.viewModel.showsBanner && text.length > 0
        text: root.viewModel.message
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    AppText {
        objectName: "appUpdateVersionLine"
        visible: !root.viewModel.showsBanner
        text: root.viewModel.versionLine
        textStyle: AppTextStyle.BodySmall
        // As wide as the banner body, so a short text does not make a narrow dialog.
        Layout.preferredWidth: 360
        Layout.fillWidth: true
    }

    Loader {
        objectName: "appUpdateInstallerBody"
        active: root.viewModel.installer !== null
        visible: active
        Layout.fillWidth: true

        sourceComponent: InstallerUpdateSteps {
            body: root.viewModel.installer
        }
    }

    actions: [
        AppButton {
            objectName: "appUpdateCancel"
            visible: root.viewModel.showsCancel
            //% "Cancel"
            text: qsTrId("core_cancel")
            variant: AppButtonVariant.Text
            dense: true
            onClicked: root.viewModel.later()
        },
        AppButton {
            objectName: "appUpdateNow"
            visible: root.viewModel.showsUpdateNow
            //% "Update now"
            text: qsTrId("update_now")
            dense: true
            onClicked: root.viewModel.updateNow()
        },
        AppButton {
            objectName: "installerUpdateDismiss"
            visible: text.length > 0
            text: root.viewModel.installer?.dismissLabel ?? ""
            variant: AppButtonVariant.Text
            dense: true
            onClicked: root.viewModel.later()
        },
        AppButton {
            objectName: "installerUpdateAction"
            visible: text.length > 0
            text: root.viewModel.installer?.actionLabel ?? ""
            dense: true
            onClicked: root.viewModel.installer.runAction()
        },
        AppButton {
            objectName: "appUpdateDownloadPage"
            visible: root.viewModel.offersDownloadPage
            //% "Open download page"
            text: qsTrId("update_open_download_page")
            iconName: "open_in_new"
            dense: true
            onClicked: root.viewModel.openDownloadPage()
        }
    ]
}
