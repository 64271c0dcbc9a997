import QtQuick
import QtQuick.Layouts
import Vantoro

// The review over the page on wide windows. The close button and Esc ask the review, which
// leaves at once, asks first with edits, or stays while a save runs.
AdaptiveAppDialog {
    id: root

    required property KnowledgeImportReviewModel viewModel

    objectName: "knowledgeImportReviewDialog"
    //% "Review knowledge candidates"
    title: qsTrId("knowledge_import_review_title")
    iconName: "fact_check"
    maximumWidth: 900
    maximumHeight: 820
    contentLeftInset: 0
    contentTopInset: 0
    contentRightInset: 0
    contentBottomInset: 0
    barrierDismissible: false
    guardsClose: true
    showCloseButton: !root.viewModel.hostSaving
    onCloseRequested: root.viewModel.requestClose()

    Connections {
        target: root.viewModel

        function onFinished(result) {
            root.closeWith(result);
        }
    }

    KnowledgeImportReviewWorkspace {
        Layout.fillWidth: true
        Layout.preferredWidth: 900
        Layout.preferredHeight: 680
        viewModel: root.viewModel
    }
}
