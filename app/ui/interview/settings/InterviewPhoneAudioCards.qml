import QtQuick
import QtQuick.Layouts
import Vantoro

// The phone's audio card: its own microphone's permission for one stream, or the pairing
// with the desktop's relay for two, scanned or pasted. The desktop build shows neither.
ColumnLayout {
    id: root

    required property InterviewSettingsScreenModel model

    signal microphonePermissionRequested()
    signal pairingScanRequested()

    spacing: 16

    AppCard {
        objectName: "microphonePermissionCard"
        visible: root.model.showsMicrophonePermissionCard
        Layout.fillWidth: true
        radius: 16
        padding: 16

        InterviewSettingRow {
            width: parent.width
            iconName: "mic"
            iconColor: root.model.microphonePermissionGranted ? "#16A34A" : Theme.danger
            //% "Microphone permission"
            title: qsTrId("interview_settings_microphone_title")
            caption: qsTrId("interview_settings_microphone_permission")
            help: qsTrId("interview_settings_microphone_permission")
            //% "Set"
            actionLabel: root.model.microphonePermissionGranted ? "" : qsTrId("interview_settings_set")
            actionEnabled: !root.model.microphonePermissionGranted
            trailing: root.model.microphonePermissionGranted ? grantedMark : null
            onActionTriggered: root.microphonePermissionRequested()
        }
    }

    Component {
        id: grantedMark

        AppIcon {
            objectName: "microphoneGranted"
            name: "check_circle"
            color: "#16A34A"
        }
    }

    AppCard {
        objectName: "relayPairingCard"
        visible: root.model.showsRelayPairingCard
        Layout.fillWidth: true
        radius: 16
        padding: 16

        ColumnLayout {
            width: parent.width
            spacing: 10

            InterviewSettingRow {
                Layout.fillWidth: true
                iconName: "lan"
                //% "Advanced Mode Connection"
                title: qsTrId("interview_settings_relay_title")
                caption: root.model.relayPaired
                         //% "Paired with the computer"
                         ? qsTrId("interview_settings_relay_paired")
                         //% "Scan the interview pairing QR code on the computer, or paste its address"
                         : qsTrId("interview_settings_relay_scan_hint")
                //% "Connect to the desktop app for better performance"
                help: qsTrId("interview_settings_relay_help")
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                AppTextField {
                    id: pairingAddressField

                    objectName: "pairingAddressField"
                    Layout.fillWidth: true
                    //% "Paste address"
                    placeholderText: qsTrId("interview_settings_relay_paste")
                    // The address holds the pairing secret.
                    echoMode: TextInput.Password
                    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
                    onTextEdited: root.model.setPairingAddress(text)
                }

                AppButton {
                    objectName: "scanPairingCodeButton"
                    dense: true
                    iconName: "qr_code_scanner"
                    //% "Scan to connect"
                    text: qsTrId("interview_settings_relay_scan")
                    onClicked: root.pairingScanRequested()
                }
            }

            Connections {
                target: root.model

                function onScannedPairingAddressApplied() {
                    pairingAddressField.clear()
                }
            }

            AppText {
                objectName: "pairingError"
                visible: root.model.pairingError.length > 0
                Layout.fillWidth: true
                textStyle: AppTextStyle.BodySmall
                color: Theme.danger
                text: root.model.pairingError
                wrapMode: Text.Wrap
            }

            TipsSection {
                Layout.fillWidth: true
                //% "Tips: "
                title: qsTrId("interview_settings_tips_title")
                //% "1. Ensure phone and computer are in the same network"
                tips: [qsTrId("interview_settings_tip_network"),
                    //% "2. Start the desktop app before connecting"
                    qsTrId("interview_settings_tip_desktop")]
            }
        }
    }
}
