import QtQuick
import QtQuick.Layouts
import Vantoro

// Asks before signing out, wherever the sign-out starts: closes with true for the confirm
// button, false for "Cancel", and without an answer when tapped outside. Each place gives
// its own texts.
AdaptiveAppDialog {
    id: root

    property string message
    property string confirmText

    objectName: "logoutConfirmDialog"
    iconName: "logout"
    iconColor: Theme.danger
    maximumWidth: 460
    showCloseButton: false

    AppText {
        objectName: "logoutConfirmMessage"
        // Wide enough that the question does not squeeze the dialog around it.
        Layout.preferredWidth: 320
        Layout.fillWidth: true
        text: root.message
        wrapMode: Text.Wrap
    }

    actions: [
        AppButton {
            objectName: "logoutConfirmCancel"
            //% "Cancel"
            text: qsTrId("core_cancel")
            variant: AppButtonVariant.Secondary
            dense: true
            onClicked: root.closeWith(false)
        },
        AppButton {
            objectName: "logoutConfirmLogout"
            text: root.confirmText
            variant: AppButtonVariant.Danger
            dense: true
            onClicked: root.closeWith(true)
        }
    ]
}
