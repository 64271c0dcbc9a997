import QtQuick
import QtQuick.Layouts
import Vantoro

// The phone step of compact windows: the number, the consent and "Get code".
ColumnLayout {
    id: root

    required property LoginScreenState viewModel

    signal countryRequested

    spacing: 12

    Connections {
        function onFocusPhoneRequested() {
            entry.focusPhone();
        }

        target: root.viewModel
    }

    AppText {
        Layout.fillWidth: true
        textStyle: AppTextStyle.LabelLarge
        color: Theme.ink
        //% "Phone"
        text: qsTrId("auth_phone_label")
    }

    PhoneEntry {
        id: entry

        Layout.fillWidth: true
        viewModel: root.viewModel
        onCountryRequested: root.countryRequested()
        onSubmitted: root.viewModel.submitPhone(true)
    }

    ExpandedAgreementRow {
        objectName: "loginAgreement"
        Layout.fillWidth: true
        checked: root.viewModel.agreementChecked
        reminderDue: root.viewModel.agreementError
        onToggled: value => root.viewModel.setAgreementChecked(value)
        onTermsRequested: root.viewModel.openTerms()
        onPrivacyRequested: root.viewModel.openPrivacy()
    }

    AppButton {
        objectName: "getCodeButton"
        Layout.fillWidth: true
        Layout.topMargin: 8
        //% "Get code"
        text: qsTrId("auth_get_code")
        enabled: root.viewModel.canSubmitPhone
        loading: root.viewModel.requestingCode
        onClicked: root.viewModel.submitPhone(true)
    }
}
