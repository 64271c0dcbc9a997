import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// One knowledge item on a full page: read-only until the pencil turns editing on, a new item
// editing from the start. Going back with edits asks first.
Rectangle {
    id: root

    required property KnowledgeBaseItemPageModel viewModel

    objectName: "knowledgeBaseItemScreen"
    color: Theme.pageBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            Layout.fillWidth: true
            title: root.viewModel.title
            showBackButton: true
            bottomLine: true
            onBackRequested: root.viewModel.goBack()

            Spinner {
                objectName: "knowledgeBaseItemSaving"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.viewModel.saving
                implicitWidth: 20
                implicitHeight: 20
                color: Theme.accent
            }

            AppButton {
                objectName: "knowledgeBaseItemSave"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.viewModel.editing && !root.viewModel.saving
                text: qsTrId("core_save")
                variant: AppButtonVariant.Text
                dense: true
                onClicked: root.viewModel.saveChanges()
            }

            AppIconButton {
                objectName: "knowledgeBaseItemEdit"
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.viewModel.editing && !root.viewModel.saving
                iconName: "edit"
                //% "Edit"
                toolTip: qsTrId("knowledge_base_item_edit")
                onClicked: root.viewModel.startEditing()
            }
        }

        Flickable {
            id: scroller

            objectName: "knowledgeBaseItemScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: frame.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ScrollBar.vertical: AppScrollBar {}

            ConstrainedContent {
                id: frame

                width: scroller.width
                maximumWidth: 760
                leftInset: 16
                rightInset: 16
                topInset: 16

                AppCard {
                    id: card

                    width: frame.contentWidth

                    ColumnLayout {
                        width: card.availableWidth
                        spacing: 20

                        KnowledgeBaseItemFields {
                            Layout.fillWidth: true
                            visible: root.viewModel.editing
                            editor: root.viewModel
                            answerMinimumLines: 5
                            answerGuidanceLines: 2
                        }

                        KnowledgeBaseItemSection {
                            Layout.fillWidth: true
                            visible: !root.viewModel.editing
                            objectName: "knowledgeBaseItemShownQuestion"
                            title: qsTrId("knowledge_base_item_keywords")
                            text: root.viewModel.shownQuestion
                        }

                        KnowledgeBaseItemSection {
                            Layout.fillWidth: true
                            visible: !root.viewModel.editing
                            objectName: "knowledgeBaseItemShownAnswer"
                            title: qsTrId("knowledge_base_item_answer")
                            text: root.viewModel.shownAnswer
                        }
                    }
                }
            }
        }
    }
}
