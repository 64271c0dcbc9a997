import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// Shown for a copilot feature this edition does not offer. Both ways out start over at home.
Rectangle {
    id: root

    required property CopilotUnavailableScreenModel viewModel

    objectName: "copilot-unavailable-screen"
    color: Theme.pageBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            objectName: "copilotUnavailableAppBar"
            Layout.fillWidth: true
            //% "Orvessa"
            title: qsTrId("home_product_name")
            showBackButton: true
            bottomLine: true
            onBackRequested: root.viewModel.goHome()
        }

        Flickable {
            id: scroller

            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: Math.max(height, column.implicitHeight + 48)
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ScrollBar.vertical: AppScrollBar {}

            ColumnLayout {
                id: column

                width: Math.min(420, scroller.width - 48)
                x: (scroller.width - width) / 2
                y: Math.max(24, (scroller.height - implicitHeight) / 2)
                spacing: 16

                AppIcon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "devices"
                    size: 64
                    color: Theme.mutedText
                }

                AppText {
                    objectName: "copilotUnavailableTitle"
                    Layout.fillWidth: true
                    //% "This feature is unavailable"
                    text: qsTrId("copilot_unavailable_title")
                    textStyle: AppTextStyle.TitleLarge
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }

                AppText {
                    objectName: "copilotUnavailableMessage"
                    Layout.fillWidth: true
                    //% "This feature is not supported on the current platform or app build. Return to Home to continue."
                    text: qsTrId("copilot_unavailable_message")
                    textStyle: AppTextStyle.BodyMedium
                    color: Theme.mutedText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }

                AppButton {
                    objectName: "copilotUnavailableHome"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 8
                    //% "Home"
                    text: qsTrId("home_nav_home")
                    iconName: "home"
                    onClicked: root.viewModel.goHome()
                }
            }
        }
    }
}
