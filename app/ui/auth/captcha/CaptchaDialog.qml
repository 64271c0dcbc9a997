import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// The captcha page in a small dialog. It closes itself only by its close button or a tap
// outside it; the page's outcome is the view model's to handle.
T.Popup {
    id: root

    required property CaptchaViewModel viewModel
    readonly property bool compact: header.AppLayout.size === AppLayoutSize.Compact

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: 0
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    width: compact ? 320 : 380
    height: compact ? 360 : 420
    onOpened: viewModel.handleCaptchaRequest()

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.54)
    }

    background: Rectangle {
        radius: 16
        color: Theme.surface
    }

    contentItem: ColumnLayout {
        spacing: 0

        RowLayout {
            id: header

            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 8
            Layout.topMargin: 6
            Layout.bottomMargin: 6
            spacing: 4

            AppText {
                objectName: "captchaDialogTitle"
                Layout.fillWidth: true
                textStyle: AppTextStyle.TitleSmall
                //% "Security check"
                text: qsTrId("auth_captcha_title")
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            AppButton {
                objectName: "captchaDialogRetry"
                variant: AppButtonVariant.Text
                dense: true
                //% "Retry"
                text: qsTrId("core_retry")
                onClicked: root.viewModel.handleCaptchaRequest()
            }

            CloseIconButton {
                objectName: "captchaDialogClose"
                onClicked: root.close()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.line
        }

        // Inset so the page keeps clear of the rounded corners.
        WebPageView {
            objectName: "captchaWebView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 6
            Layout.rightMargin: 6
            Layout.bottomMargin: 6
            page: root.viewModel.page
        }
    }
}
