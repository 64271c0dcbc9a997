import QtQuick
import Vantoro

// The settings' sign-out question: closes with true for "Logout", false for "Cancel".
SignOutConfirmDialog {
    // Every dialog of the settings is handed their model; this question needs nothing of it.
    required property SettingScreenModel viewModel

    //% "Logout confirmation"
    title: qsTrId("setting_logout_confirm_title")
    //% "Are you sure you want to log out?"
    message: qsTrId("setting_logout_confirm_message")
    //% "Logout"
    confirmText: qsTrId("setting_logout")
}
