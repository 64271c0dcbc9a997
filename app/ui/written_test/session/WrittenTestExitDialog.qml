import QtQuick
import QtQuick.Layouts
import Vantoro

// Asks before a connected session is left; closes with true to disconnect and leave.
AdaptiveAppDialog {
    id: root

    objectName: "written-test-exit-dialog"
    //% "Confirm Exit"
    title: qsTrId("written_test_session_exit_title")
    iconName: "warning_amber"
    iconColor: Theme.danger
    maximumWidth: 460
    maximumHeight: 760
    scrollable: true

    AppText {
        Layout.fillWidth: true
        //% "Are you sure you want to disconnect and exit?"
        text: qsTrId("written_test_session_exit_message")
        wrapMode: Text.Wrap
    }

    actions: [
        AppButton {
            objectName: "written-test-exit-cancel"
            text: qsTrId("core_cancel")
            variant: AppButtonVariant.Secondary
            onClicked: root.closeWith(false)
        },
        AppButton {
            objectName: "written-test-exit-confirm"
            //% "Exit"
            text: qsTrId("written_test_session_exit")
            variant: AppButtonVariant.Danger
            onClicked: root.closeWith(true)
        }
    ]
}
