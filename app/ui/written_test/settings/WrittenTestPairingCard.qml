import QtQuick
import QtQuick.Layouts
import Vantoro

// The pairing with the desktop relay: how it stands, scanning or pasting a pairing address,
// trying a kept address again, and the tips.
WrittenTestSettingsCard {
    id: root

    required property WrittenTestSettingsScreenModel model

    objectName: "writtenTestPairingCard"
    iconName: root.model.connected ? "laptop" : "qr_code_scanner"
    //% "Computer Pairing Address"
    title: qsTrId("written_test_pairing_title")
    helpIconName: "qr_code_scanner"
    //% "On the computer, open Written Test Screenshot Relay and start the service, then scan its pairing QR code. If scanning is unavailable, paste the full pairing address instead. The computer captures the screen; this device receives, crops, and displays the answer."
    helpText: qsTrId("written_test_pairing_help")

    AppText {
        Layout.fillWidth: true
        //% "Scan the pairing QR code shown on the computer; paste the full address only if scanning is unavailable"
        text: qsTrId("written_test_pairing_hint")
        textStyle: AppTextStyle.BodySmall
        color: Theme.mutedText
        wrapMode: Text.Wrap
    }

    WrittenTestPairingStatusStrip {
        Layout.fillWidth: true
        visible: root.model.statusShown
        iconName: root.model.statusIcon
        text: root.model.statusText
        tone: root.model.statusTone
    }

    AppButton {
        objectName: "written_test_scan_pairing_button"
        Layout.fillWidth: true
        iconName: root.model.scanIcon
        text: root.model.scanText
        enabled: !root.model.connecting
        onClicked: root.model.scanPairingCode()
    }

    AppButton {
        objectName: "written_test_paste_pairing_button"
        Layout.fillWidth: true
        iconName: "content_paste"
        //% "Can't scan? Paste pairing address"
        text: qsTrId("written_test_paste_pairing")
        variant: AppButtonVariant.Text
        enabled: !root.model.connecting
        onClicked: root.model.pastePairingAddress()
    }

    AppButton {
        objectName: "written_test_retry_pairing_button"
        Layout.fillWidth: true
        visible: root.model.retryShown
        iconName: "refresh"
        //% "Try again"
        text: qsTrId("written_test_retry_pairing")
        variant: AppButtonVariant.Text
        enabled: !root.model.connecting
        onClicked: root.model.retryPairing()
    }

    TipsSection {
        Layout.fillWidth: true
        //% "Tips: "
        title: qsTrId("written_test_tips_title")
        //% "1. Keep both devices on the same trusted local network"
        tips: [qsTrId("written_test_tip_network"),
            //% "2. Use a fresh address each time the desktop relay starts"
            qsTrId("written_test_tip_fresh_address")]
    }
}
