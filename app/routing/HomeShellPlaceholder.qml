import QtQuick
import QtQuick.Layouts
import Vantoro

// The frame of the home shell's pages until the shell itself is part of the app.
Rectangle {
    id: root

    required property RoutePlaceholderModel viewModel
    required property RouteStack nestedStack

    color: Theme.pageBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            objectName: "homeShellPlaceholderBar"
            Layout.fillWidth: true
            title: root.viewModel.screenName
            bottomLine: true
        }

        RouteStackView {
            objectName: "homeShellStack"
            Layout.fillWidth: true
            Layout.fillHeight: true
            routeStack: root.nestedStack
        }
    }
}
