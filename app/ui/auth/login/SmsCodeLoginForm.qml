import QtQuick
import QtQuick.Layouts
import Vantoro

// The code page's form: the six boxes, the resend and "Change phone", and "Login".
ColumnLayout {
    id: root

    required property LoginCodeScreenState viewModel
    property bool fillWidth: false

    spacing: 12

    AppText {
        Layout.fillWidth: true
        textStyle: AppTextStyle.LabelLarge
        color: Theme.ink
        text: qsTrId("auth_code_label")
    }

    SmsCodeInputBoxes {
        objectName: "codeBoxes"
        Layout.fillWidth: root.fillWidth
        viewModel: root.viewModel
        fillWidth: root.fillWidth
    }

    RowLayout {
        Layout.fillWidth: true

        SmsCodeResendButton {
            objectName: "resendButton"
            Layout.leftMargin: -6
            remainingSeconds: root.viewModel.countdown.remainingSeconds
            enabled: root.viewModel.canResend
            onClicked: root.viewModel.handleResendCode()
        }

        Item {
            Layout.fillWidth: true
        }

        AppButton {
            objectName: "changePhoneButton"
            Layout.rightMargin: -12
            variant: AppButtonVariant.Text
            dense: true
            labelFont: Theme.scaled.font(15, Font.Medium)
            text: qsTrId("auth_change_phone")
            onClicked: root.viewModel.returnToPhone()
        }
    }

    AppButton {
        objectName: "loginButton"
        Layout.fillWidth: true
        Layout.topMargin: 8
        text: qsTrId("auth_login_button")
        enabled: root.viewModel.canLogin
        loading: root.viewModel.signingIn
        onClicked: root.viewModel.handleLogin()
    }
}
