import QtQuick
import QtQuick.Layouts
import Vantoro

// The microphone is refused for good: closes with "settings" for "Set", which opens the
// system settings, or without a value.
AdaptiveAppDialog {
    id: root

    // The settings' actions hand themselves over; this question needs nothing of them.
    required property InterviewSettingsActions viewModel

    objectName: "interviewPermissionSettingsDialog"
    //% "Require permission"
    title: qsTrId("interview_permission_settings_title")
    iconName: "mic_off"
    maximumWidth: 500
    scrollable: true

    AppText {
        Layout.fillWidth: true
        Layout.preferredWidth: 420
        wrapMode: Text.Wrap
        //% "You need to grant microphone permission to record audio messages."
        text: qsTrId("interview_settings_microphone_permission")
    }

    actions: [
        AppButton {
            objectName: "permissionSettingsCancel"
            //% "Cancel"
            text: qsTrId("core_cancel")
            variant: AppButtonVariant.Secondary
            dense: true
            onClicked: root.close()
        },
        AppButton {
            objectName: "permissionSettingsOpen"
            //% "Set"
            text: qsTrId("interview_settings_set")
            variant: AppButtonVariant.Text
            dense: true
            onClicked: root.closeWith("settings")
        }
    ]
}
