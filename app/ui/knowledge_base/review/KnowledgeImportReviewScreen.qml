import QtQuick
import QtQuick.Layouts
import Vantoro

// The review as a full page. The back arrow and the back keys ask the review, which leaves at
// once, asks first with edits, or stays while a save runs; the arrow hides meanwhile.
Rectangle {
    id: root

    required property KnowledgeImportReviewModel viewModel

    objectName: "knowledgeImportReviewScreen"
    color: Theme.surface

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            Layout.fillWidth: true
            title: qsTrId("knowledge_import_review_title")
            showBackButton: !root.viewModel.hostSaving
            bottomLine: true
            onBackRequested: root.viewModel.requestClose()
        }

        KnowledgeImportReviewWorkspace {
            Layout.fillWidth: true
            Layout.fillHeight: true
            viewModel: root.viewModel
        }
    }
}
