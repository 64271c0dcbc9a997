import QtQuick
import QtQuick.Layouts
import Vantoro

// Asks before signing out: closes with true for "Logout", false for "Cancel".
SettingDialog {
    id: root

    // Every dialog of the settings is handed their model; this question needs nothing of it.
    required property SettingScreenModel viewModel

    //% "Logout confirmation"
    title: qsTrId("setting_logout_confirm_title")

    Text {
        objectName: "logoutConfirmMessage"
        Layout.fillWidth: true
        //% "Are you sure you want to log out?"
        text: qsTrId("setting_logout_confirm_message")
        font: Theme.font(15)
        color: Theme.mutedText
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }

    actions: [
        FlatTextButton {
            objectName: "logoutCancel"
            //% "Cancel"
            text: qsTrId("core_cancel")
            onClicked: root.closeWith(false)
        },
        FlatTextButton {
            objectName: "logoutConfirm"
            //% "Logout"
            text: qsTrId("setting_logout")
            color: "#B91C1C"
            onClicked: root.closeWith(true)
        }
    ]
}
