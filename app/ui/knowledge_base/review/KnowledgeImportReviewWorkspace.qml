import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The review of one import batch: its summary, one row per candidate and the bar with
// "Cancel" and the save of the selected candidates.
ColumnLayout {
    id: root

    required property KnowledgeImportReviewModel viewModel

    objectName: "knowledgeImportReviewWorkspace"
    spacing: 0

    KnowledgeImportReviewSummary {
        Layout.fillWidth: true
        Layout.margins: 16
        viewModel: root.viewModel
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.line
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ListView {
            id: list

            objectName: "knowledgeImportReviewList"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.viewModel.drafts

            ScrollBar.vertical: AppScrollBar {}

            delegate: KnowledgeImportCandidateRow {
                width: ListView.view.width
                workspace: root.viewModel
            }
        }

        AppText {
            objectName: "knowledgeImportReviewEmpty"
            anchors.centerIn: parent
            visible: list.count === 0
            //% "No knowledge candidates to save"
            text: qsTrId("knowledge_import_nothing_to_save")
            color: Theme.mutedText
        }
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.line
    }

    Item {
        id: bar

        // "Cancel" takes a third, the save two.
        readonly property real share: (width - 12) / 3

        Layout.fillWidth: true
        Layout.margins: 16
        implicitHeight: save.implicitHeight

        AppButton {
            objectName: "knowledgeImportReviewCancel"
            width: bar.share
            variant: AppButtonVariant.Secondary
            enabled: !root.viewModel.saving
            text: qsTrId("core_cancel")
            onClicked: root.viewModel.requestClose()
        }

        AppButton {
            id: save

            objectName: "knowledgeImportReviewSave"
            x: bar.share + 12
            width: bar.share * 2
            loading: root.viewModel.saving
            enabled: root.viewModel.canSave || root.viewModel.saving
            text: root.viewModel.saveLabel
            onClicked: root.viewModel.save()
        }
    }

    Connections {
        target: root.viewModel

        function onFocusRequested(row, field) {
            list.positionViewAtIndex(row, ListView.Contain);
            // The row opens first; its fields exist once it has.
            Qt.callLater(() => {
                const item = list.itemAtIndex(row);
                if (item)
                    item.focusField(field);
            });
        }
    }
}
