import QtQuick
import QtQuick.Layouts
import Vantoro

// Asks before signing out: closes with true for "Logout", with false for "Cancel", and
// without an answer when tapped outside.
AdaptiveAppDialog {
    id: root

    objectName: "logoutConfirmDialog"
    //% "Logout confirmation"
    title: qsTrId("home_logout_confirm_title")
    iconName: "logout"
    iconColor: Theme.danger
    maximumWidth: 460
    showCloseButton: false

    AppText {
        objectName: "logoutConfirmMessage"
        // Wide enough that the question does not squeeze the dialog around it.
        Layout.preferredWidth: 320
        Layout.fillWidth: true
        //% "Are you sure you want to log out?"
        text: qsTrId("home_logout_confirm_message")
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
            //% "Logout"
            text: qsTrId("home_logout")
            variant: AppButtonVariant.Danger
            dense: true
            onClicked: root.closeWith(true)
        }
    ]
}
