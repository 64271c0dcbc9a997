import QtQuick
import QtQuick.Layouts
import Vantoro

// Follows one resume import from the upload to the finished resume, with the partial resume
// shown while the service writes it. Going back leaves the import running.
Rectangle {
    id: root

    required property AsyncResumeImportScreenModel viewModel

    objectName: "resume-import-screen"
    color: Theme.pageBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            objectName: "resume-import-app-bar"
            visible: !AppLayout.usesExpandedContent
            Layout.fillWidth: true
            title: root.viewModel.title
            showBackButton: true
            bottomLine: true
            onBackRequested: root.viewModel.leave()
        }

        ResponsiveViewBuilder {
            Layout.fillWidth: true
            Layout.fillHeight: true

            compact: ResumeImportCompactView {
                viewModel: root.viewModel
            }

            expanded: ResumeImportExpandedView {
                viewModel: root.viewModel
            }
        }
    }
}
