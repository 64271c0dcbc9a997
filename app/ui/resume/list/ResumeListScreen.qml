import QtQuick
import QtQuick.Layouts
import Vantoro

// The materials destination of the home shell: the knowledge base's entry and the resumes.
Rectangle {
    id: root

    required property ResumeListScreenModel viewModel

    objectName: "resumeListScreen"
    color: Theme.pageBackground

    Binding {
        target: root.viewModel
        property: "expanded"
        value: root.AppLayout.usesExpandedContent
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            objectName: "resumeListAppBar"
            Layout.fillWidth: true
            // Beside a sidebar the shell shows the title.
            visible: !root.AppLayout.usesSidebarShell
            title: qsTrId("home_nav_materials")
            bottomLine: true
        }

        ResponsiveViewBuilder {
            Layout.fillWidth: true
            Layout.fillHeight: true
            compact: ResumeListCompactView {
                screen: root.viewModel
            }
            expanded: ResumeListExpandedView {
                screen: root.viewModel
            }
        }
    }
}
