import QtQuick
import QtQuick.Layouts
import Vantoro

// The page of one custom section: its title, and its content filling the rest of the card.
Rectangle {
    id: root

    required property ResumeRecordPageModel viewModel

    color: Theme.pageBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ResumeEditorTopBar {
            objectName: "resumeEditorTopBar"
            Layout.fillWidth: true
            viewModel: root.viewModel
            showsDelete: root.viewModel.canDelete
            onDeleteRequested: root.viewModel.remove()
        }

        ResumeEditorCard {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 16

            ColumnLayout {
                anchors.fill: parent
                spacing: 20

                Repeater {
                    model: root.viewModel.fields

                    ColumnLayout {
                        required property int index
                        required property var modelData

                        Layout.fillWidth: true
                        Layout.fillHeight: modelData.lines === 0
                        spacing: 8

                        AppText {
                            Layout.fillWidth: true
                            text: modelData.label
                            textStyle: AppTextStyle.TitleMedium
                        }

                        ResumeEditorField {
                            Layout.fillWidth: true
                            Layout.fillHeight: modelData.lines === 0
                            label: modelData.label
                            iconName: modelData.icon
                            lines: modelData.lines
                            inputHints: modelData.inputHints
                            fieldName: "resumeEditorField_" + modelData.key
                            initialText: root.viewModel.initialTexts[index]
                            onEdited: text => root.viewModel.setText(index, text)
                            onCursorMoved: root.viewModel.markChanged()
                        }
                    }
                }
            }
        }
    }
}
