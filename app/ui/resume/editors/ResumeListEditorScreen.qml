import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The page of a list section: one card per item, the add button floating over them.
Rectangle {
    id: root

    required property ResumeListPageModel viewModel

    color: Theme.pageBackground

    Connections {
        target: root.viewModel

        // Once the new card is laid out.
        function onAdded() {
            Qt.callLater(() => {
                cards.forceLayout()
                scrollToEnd.restart()
            })
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ResumeEditorTopBar {
            objectName: "resumeEditorTopBar"
            Layout.fillWidth: true
            viewModel: root.viewModel
        }

        ListView {
            id: cards

            objectName: "resumeEditorCards"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            topMargin: 16
            bottomMargin: 96
            spacing: 16
            cacheBuffer: 2000
            boundsBehavior: Flickable.StopAtBounds
            model: root.viewModel.items

            ScrollBar.vertical: AppScrollBar {}

            delegate: ResumeEditorCard {
                id: card

                required property int index
                required property string heading
                required property var texts

                objectName: "resumeEditorCard"
                x: 16
                width: cards.width - 32

                ColumnLayout {
                    width: parent.width
                    spacing: 16

                    ResumeEditorSectionHeader {
                        Layout.fillWidth: true
                        heading: card.heading
                        onDeleteRequested: root.viewModel.remove(card.index)
                    }

                    Repeater {
                        model: root.viewModel.fields

                        ResumeEditorField {
                            required property int index
                            required property var modelData

                            Layout.fillWidth: true
                            label: modelData.label
                            iconName: modelData.icon
                            lines: modelData.lines
                            inputHints: modelData.inputHints
                            fieldName: "resumeEditorField_" + modelData.key
                            initialText: card.texts[index]
                            onEdited: text => root.viewModel.setText(card.index, index, text)
                        }
                    }
                }
            }
        }
    }

    NumberAnimation {
        id: scrollToEnd

        target: cards
        property: "contentY"
        to: Math.max(cards.originY - cards.topMargin, cards.originY + cards.contentHeight + cards.bottomMargin
                     - cards.height)
        duration: 300
        easing.type: Easing.OutCubic
    }

    ResumeEditorAddButton {
        objectName: "resumeEditorAdd"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 24
        onClicked: root.viewModel.add()
    }
}
