import QtQuick
import QtQuick.Layouts
import Vantoro

// Under the phone row of wide windows before a code was sent: the consent and "Get code".
RowLayout {
    id: root

    required property LoginScreenState viewModel

    spacing: 16

    ExpandedAgreementRow {
        objectName: "loginAgreement"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 12
        checked: root.viewModel.agreementChecked
        reminderDue: root.viewModel.agreementError
        onToggled: value => root.viewModel.setAgreementChecked(value)
        onTermsRequested: root.viewModel.openTerms()
        onPrivacyRequested: root.viewModel.openPrivacy()
    }

    AppButton {
        objectName: "getCodeButton"
        Layout.alignment: Qt.AlignTop
        // Wider and taller only for large text.
        Layout.preferredWidth: Math.max(132, implicitWidth)
        Layout.preferredHeight: Math.max(44, implicitHeight)
        dense: true
        text: qsTrId("auth_get_code")
        enabled: root.viewModel.canSubmitPhone
        loading: root.viewModel.requestingCode
        onClicked: root.viewModel.submitPhone(false)
    }
}
