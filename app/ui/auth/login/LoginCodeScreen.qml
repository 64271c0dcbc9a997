import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The code page: a mobile-style page in compact windows, the sign-in frame otherwise.
Rectangle {
    id: root

    required property LoginCodeScreenState viewModel
    readonly property bool compact: AppLayout.size === AppLayoutSize.Compact
    //% "Code has been sent to"
    readonly property string sentTo: qsTrId("auth_code_sent_to") + " " + viewModel.phoneNumber

    color: Theme.surface

    Loader {
        anchors.fill: parent
        sourceComponent: root.compact ? compactPage : expandedPage
    }

    Component {
        id: compactPage

        ColumnLayout {
            spacing: 0

            GlobalAppBar {
                Layout.fillWidth: true
                title: qsTrId("auth_code_label")
                showBackButton: root.viewModel.canGoBack
                onBackRequested: root.viewModel.goBack()
            }

            Flickable {
                id: scroller

                Layout.fillWidth: true
                Layout.fillHeight: true
                contentHeight: form.implicitHeight + 48
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                ScrollBar.vertical: AppScrollBar {}

                ColumnLayout {
                    id: form

                    x: 24
                    y: 24
                    width: scroller.width - 48
                    spacing: 0

                    AppLogo {
                        size: 64
                    }

                    AppText {
                        Layout.fillWidth: true
                        Layout.topMargin: 20
                        font: Theme.scaled.font(26, Font.Bold)
                        wrapMode: Text.Wrap
                        //% "Please enter the verification code"
                        text: qsTrId("auth_code_hint")
                    }

                    AppText {
                        objectName: "codeSentTo"
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                        Layout.bottomMargin: 28
                        textStyle: AppTextStyle.BodyMedium
                        color: Theme.mutedText
                        wrapMode: Text.Wrap
                        text: root.sentTo
                    }

                    SmsCodeLoginForm {
                        Layout.fillWidth: true
                        viewModel: root.viewModel
                        fillWidth: true
                    }
                }
            }
        }
    }

    Component {
        id: expandedPage

        ExpandedAuthShell {
            title: qsTrId("auth_code_hint")
            subtitle: root.sentTo
            showBackButton: root.viewModel.canGoBack
            onBackRequested: root.viewModel.goBack()

            SmsCodeLoginForm {
                Layout.fillWidth: true
                viewModel: root.viewModel
            }
        }
    }

    CaptchaDialogHost {
        flow: root.viewModel.captcha
    }
}
