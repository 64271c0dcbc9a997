import QtQuick
import QtQuick.Layouts
import Vantoro

// The desktop relay: start it, pair a phone by QR code, and follow the phone's connection.
Rectangle {
    id: root

    required property PcRelayViewModel viewModel

    objectName: "pc-relay-screen"
    color: Theme.pageBackground

    Component.onCompleted: root.viewModel.opened()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            objectName: "pc-relay-app-bar"
            visible: !AppLayout.usesExpandedContent
            Layout.fillWidth: true
            title: root.viewModel.texts.title
            showBackButton: true
            bottomLine: true
            onBackRequested: root.viewModel.goBack()
        }

        ResponsiveViewBuilder {
            Layout.fillWidth: true
            Layout.fillHeight: true

            compact: PcRelayCompactView {
                viewModel: root.viewModel
            }

            expanded: PcRelayExpandedView {
                viewModel: root.viewModel
            }
        }
    }
}
