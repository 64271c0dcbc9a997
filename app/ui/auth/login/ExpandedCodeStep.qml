import QtQuick
import QtQuick.Layouts
import Vantoro

// The inline code step of wide windows: the code, "Login" beside it, and the resend
// once the step's countdown has run out.
ColumnLayout {
    id: root

    required property LoginScreenState viewModel

    function focusCode() {
        code.forceActiveFocus();
    }

    spacing: 8

    Component.onCompleted: Qt.callLater(focusCode)

    Connections {
        function onFocusCodeRequested() {
            root.focusCode();
        }

        target: root.viewModel
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        AppText {
            Layout.fillWidth: true
            textStyle: AppTextStyle.LabelLarge
            color: Theme.ink
            //% "Verification code"
            text: qsTrId("auth_code_label")
        }

        SmsCodeResendButton {
            objectName: "resendButton"
            Layout.rightMargin: -6
            pixelSize: 14
            remainingSeconds: root.viewModel.countdown.remainingSeconds
            enabled: root.viewModel.canResend
            onClicked: root.viewModel.resendExpandedCode()
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 12

        SignInTextField {
            id: code

            objectName: "codeField"
            Layout.fillWidth: true
            //% "Please enter the verification code"
            placeholderText: qsTrId("auth_code_hint")
            inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
            text: root.viewModel.code
            onTextEdited: {
                root.viewModel.editCode(text);
                root.viewModel.handleCodeChanged();
            }
            onCursorPositionChanged: root.viewModel.handleCodeChanged()
            onAccepted: root.viewModel.submitExpandedCode()
        }

        AppButton {
            objectName: "loginButton"
            // Wider and taller only for large text.
            Layout.preferredWidth: Math.max(96, implicitWidth)
            Layout.preferredHeight: Math.max(44, implicitHeight)
            dense: true
            //% "Login"
            text: qsTrId("auth_login_button")
            enabled: root.viewModel.canLogin
            loading: root.viewModel.signingIn
            onClicked: root.viewModel.submitExpandedCode()
        }
    }
}
