import QtQuick
import QtQuick.Layouts
import Vantoro

// The page of "/copilot": the way into an interview, with the product's name in a bar where
// the shell has no sidebar.
Rectangle {
    id: root

    required property CopilotMainScreenModel viewModel

    objectName: "copilotMainScreen"
    color: Theme.pageBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            objectName: "copilotAppBar"
            visible: !AppLayout.usesSidebarShell
            Layout.fillWidth: true
            //% "Orvessa"
            title: qsTrId("home_product_name")
        }

        ResponsiveViewBuilder {
            Layout.fillWidth: true
            Layout.fillHeight: true

            compact: CopilotMainCompactView {
                showsDownloadPanel: root.viewModel.showsDownloadPanel
                onInterviewTapped: root.viewModel.startInterview()
                onDownloadTapped: root.viewModel.openDownloadPage()
            }

            expanded: CopilotMainExpandedView {
                showsDownloadPanel: root.viewModel.showsDownloadPanel
                onInterviewTapped: root.viewModel.startInterview()
                onDownloadTapped: root.viewModel.openDownloadPage()
            }
        }
    }
}
