import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The narrow settings layout: the setting cards in a scrolling column and the start button
// fixed under it.
ColumnLayout {
    id: root

    required property InterviewSettingsScreenModel model

    signal actionRequested(string action)

    objectName: "interviewSettingsCompactView"
    spacing: 0

    Flickable {
        objectName: "compactSettingsColumn"
        Layout.fillWidth: true
        Layout.fillHeight: true
        contentHeight: cards.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: AppScrollBar {}

        ColumnLayout {
            id: cards

            x: 16
            y: 16
            width: parent.width - 32
            spacing: 16

            InterviewSettingsSections {
                Layout.fillWidth: true
                model: root.model
                //% "Basic Settings"
                basicTitle: qsTrId("interview_settings_basic")
                //% "Advanced Settings"
                preferencesTitle: qsTrId("interview_settings_advanced")
                runtimeTitle: qsTrId("interview_settings_runtime")
                audioTitle: ""
                onActionRequested: action => root.actionRequested(action)
            }

            InterviewPhoneAudioCards {
                Layout.fillWidth: true
                model: root.model
                onMicrophonePermissionRequested: root.actionRequested("requestMicrophonePermission")
                onPairingScanRequested: root.actionRequested("scanPairingCode")
            }
        }
    }

    AppButton {
        objectName: "interviewStartButton"
        Layout.fillWidth: true
        Layout.margins: 16
        implicitHeight: 54
        iconName: "mic"
        text: qsTrId("interview_settings_start")
        loading: root.model.startRunning
        enabled: root.model.startEnabled
        onClicked: root.model.startInterview()
    }
}
