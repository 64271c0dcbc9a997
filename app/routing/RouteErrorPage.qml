import QtQuick
import QtQuick.Layouts
import Vantoro

// Shown for a location that no page belongs to.
Rectangle {
    id: root

    required property RouteErrorModel viewModel

    color: Theme.pageBackground

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.spacingLg, 420)
        spacing: Theme.spacingMd

        AppIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "error_outline"
            size: 40
            color: Theme.mutedText
        }

        AppText {
            objectName: "routeErrorTitle"
            Layout.fillWidth: true
            textStyle: AppTextStyle.TitleLarge
            //% "Page not found"
            text: qsTrId("routing_page_not_found")
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        AppText {
            objectName: "routeErrorLocation"
            Layout.fillWidth: true
            textStyle: AppTextStyle.BodyMedium
            color: Theme.mutedText
            text: root.viewModel.location
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
        }

        AppButton {
            objectName: "routeErrorHome"
            Layout.alignment: Qt.AlignHCenter
            //% "Back to home"
            text: qsTrId("routing_back_to_home")
            onClicked: root.viewModel.goHome()
        }
    }
}
