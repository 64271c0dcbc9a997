import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// Why the camera is not scanning, with the ways on: ask again or open the settings, or paste.
Rectangle {
    id: root

    required property WrittenTestPairingScannerModel viewModel

    color: Theme.pageBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            Layout.fillWidth: true
            //% "Scan to connect"
            title: qsTrId("pairing_scanner_title")
            showBackButton: true
            bottomLine: true
            onBackRequested: root.viewModel.cancel()
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                width: Math.min(420, parent.width - 48)
                anchors.centerIn: parent
                spacing: 16

                Spinner {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    visible: root.viewModel.preparing
                    color: Theme.accent
                }

                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 72
                    implicitHeight: 72
                    radius: 36
                    visible: !root.viewModel.preparing
                    color: Theme.tileFill

                    AppIcon {
                        anchors.centerIn: parent
                        name: root.viewModel.phase === WrittenTestPairingScannerModel.Unavailable ? "no_photography"
                                                                                                  : "photo_camera"
                        size: 36
                        color: Theme.ink
                    }
                }

                AppText {
                    objectName: "written-test-pairing-camera-title"
                    Layout.fillWidth: true
                    text: root.viewModel.stateTitle
                    textStyle: AppTextStyle.TitleLarge
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }

                AppText {
                    objectName: "written-test-pairing-camera-body"
                    Layout.fillWidth: true
                    text: root.viewModel.stateBody
                    textStyle: AppTextStyle.BodyMedium
                    color: Theme.mutedText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }

                AppButton {
                    objectName: "written-test-pairing-camera-primary-action"
                    Layout.fillWidth: true
                    visible: !root.viewModel.preparing
                    text: root.viewModel.primaryActionText
                    iconName: root.viewModel.primaryActionIcon
                    onClicked: root.viewModel.runPrimaryAction()
                }

                AppButton {
                    objectName: "written-test-pairing-camera-paste"
                    Layout.fillWidth: true
                    visible: !root.viewModel.preparing
                    variant: AppButtonVariant.Secondary
                    //% "Can't scan? Paste pairing address"
                    text: qsTrId("pairing_scanner_paste_action")
                    iconName: "content_paste"
                    onClicked: root.viewModel.showPasteFallback()
                }
            }
        }
    }
}
