import QtQuick
import QtQuick.Layouts
import Vantoro

// The screen-recording permission that written-test screenshots need.
AppCard {
    id: root

    required property PcRelayViewModel viewModel

    objectName: "pc-relay-screenshot-permission"
    Layout.fillWidth: true

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            AppIcon {
                name: "desktop_windows"
                color: Theme.accent
            }

            AppText {
                Layout.fillWidth: true
                text: "屏幕录制权限"
                font: Theme.scaled.font(15, Font.Bold)
                color: Theme.ink
            }

            AppText {
                objectName: "pc-relay-screenshot-permission-status"
                text: root.viewModel.screenshotPermissionWord
                font: Theme.scaled.font(13, Font.Medium)
                color: Theme.badgeContent(root.viewModel.screenshotPermissionTone)
            }
        }

        AppText {
            Layout.fillWidth: true
            text: "电脑只会在手机发起请求时截取主屏并回传；笔试转发不会采集麦克风或系统声音。"
            color: Theme.mutedText
            wrapMode: Text.Wrap
        }

        AppText {
            Layout.fillWidth: true
            visible: text.length > 0
            text: root.viewModel.screenshotPermissionMessage
            color: Theme.danger
            wrapMode: Text.Wrap
        }

        AppButton {
            objectName: "pc-relay-screenshot-permission-button"
            Layout.alignment: Qt.AlignRight
            variant: AppButtonVariant.Secondary
            dense: true
            text: root.viewModel.screenshotPermissionGranted ? "重新检查" : "允许并检查"
            iconName: root.viewModel.screenshotPermissionGranted ? "refresh" : "settings"
            loading: root.viewModel.screenshotPermissionBusy
            onClicked: root.viewModel.askScreenshotPermission()
        }
    }
}
