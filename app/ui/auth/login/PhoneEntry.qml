import QtQuick
import QtQuick.Layouts
import Vantoro

// The dial-code button and the phone box, with the invalid-number line beneath, whose
// place stays reserved while it is hidden.
ColumnLayout {
    id: root

    required property LoginScreenState viewModel
    // Once a code was sent: the number stays as it is.
    property bool settled: false

    signal countryRequested
    signal submitted

    function focusPhone() {
        phone.forceActiveFocus();
    }

    spacing: 6

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        CountryCodeButton {
            objectName: "countryCodeButton"
            dialCode: root.viewModel.selectedCountry.dialCode
            onClicked: root.countryRequested()
        }

        SignInTextField {
            id: phone

            objectName: "phoneField"
            Layout.fillWidth: true
            //% "Please enter your phone number"
            placeholderText: qsTrId("auth_phone_hint")
            inputMethodHints: Qt.ImhDialableCharactersOnly | Qt.ImhNoPredictiveText
            readOnly: root.settled
            error: root.viewModel.hasInvalidPhone
            text: root.viewModel.phone
            onTextEdited: root.viewModel.editPhone(text)
            onAccepted: root.submitted()
        }
    }

    AppText {
        objectName: "invalidPhoneLine"
        Layout.fillWidth: true
        textStyle: AppTextStyle.BodySmall
        color: Theme.danger
        wrapMode: Text.Wrap
        //% "Please enter a valid phone number"
        text: qsTrId("auth_phone_invalid")
        opacity: root.viewModel.hasInvalidPhone ? 1 : 0
    }
}
