import QtQuick
import QtQuick.Layouts
import Vantoro

// Takes a pasted pairing address; closes with its canonical form. The field hides what it
// holds: the address carries the pairing token.
AdaptiveAppDialog {
    id: root

    required property PairingAddressDialogModel viewModel

    objectName: "pairing-address-dialog"
    //% "Paste pairing address"
    title: qsTrId("pairing_address_dialog_title")
    iconName: "link"
    maximumWidth: 560
    maximumHeight: 760
    scrollable: true

    Connections {
        target: root.viewModel

        function onAccepted(address) {
            root.closeWith(address)
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.preferredWidth: 440
        spacing: 8

        AppTextField {
            id: field

            objectName: "written-test-pairing-address-field"
            Layout.fillWidth: true
            focus: true
            echoMode: TextInput.Password
            passwordCharacter: "•"
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                              | Qt.ImhSensitiveData
            //% "Paste the complete wss:// pairing address shown on the computer"
            placeholderText: qsTrId("pairing_address_dialog_hint")
            onTextEdited: root.viewModel.textEdited()
            onAccepted: root.viewModel.submit(text)
            Component.onCompleted: forceActiveFocus()
        }

        AppText {
            objectName: "written-test-pairing-address-error"
            Layout.fillWidth: true
            visible: root.viewModel.showError
            //% "Paste the complete wss:// pairing address shown on the computer."
            text: qsTrId("pairing_address_dialog_error")
            textStyle: AppTextStyle.BodySmall
            color: Theme.danger
            wrapMode: Text.Wrap
        }
    }

    actions: [
        AppButton {
            objectName: "written-test-pairing-address-cancel"
            //% "Cancel"
            text: qsTrId("core_cancel")
            variant: AppButtonVariant.Text
            dense: true
            onClicked: root.close()
        },
        AppButton {
            objectName: "written-test-pairing-address-submit"
            //% "Connect"
            text: qsTrId("pairing_address_dialog_connect")
            dense: true
            onClicked: root.viewModel.submit(field.text)
        }
    ]
}
