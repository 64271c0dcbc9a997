import QtQuick
import Vantoro

// The main window's root: the router's pages, and the toasts above every page and dialog.
Rectangle {
    id: root

    required property MainAppState viewModel

    objectName: "mainApp"
    color: Theme.pageBackground
    implicitWidth: 1280
    implicitHeight: 832

    RouteStackView {
        objectName: "rootRouteStack"
        anchors.fill: parent
        routeStack: root.viewModel.router.rootStack
    }

    NotificationHost {
        manager: root.viewModel.notifications
    }

    WindowShortcuts {}
}
