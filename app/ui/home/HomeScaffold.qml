import QtQuick
import QtQuick.Layouts
import Vantoro

// The frame around the shell's pages: the sidebar in windows 700 logical pixels wide and
// wider, the bottom navigation in narrower ones. Both frame the one page stack, so a window
// resized across 700 keeps its page.
Rectangle {
    id: root

    required property HomeShellViewModel viewModel
    required property RouteStack nestedStack
    readonly property bool usesSidebar: AppLayout.usesSidebarShell

    objectName: "homeScaffold"
    color: Theme.pageBackground

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Loader {
            objectName: "homeSidebarLoader"
            active: root.usesSidebar
            visible: active
            Layout.fillHeight: true
            Layout.preferredWidth: 240

            sourceComponent: HomeSidebar {
                viewModel: root.viewModel
            }
        }

        Rectangle {
            visible: root.usesSidebar
            Layout.fillHeight: true
            implicitWidth: 1
            color: Theme.line
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            RouteStackView {
                objectName: "homeShellStack"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                routeStack: root.nestedStack
            }

            Loader {
                objectName: "homeBottomNavLoader"
                active: !root.usesSidebar
                visible: active
                Layout.fillWidth: true

                sourceComponent: HomeBottomNav {
                    viewModel: root.viewModel
                }
            }
        }
    }
}
