import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The page of the personal information: name, phone and e-mail, then the other information.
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
        }

        Flickable {
            id: page

            objectName: "resumeEditorScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: card.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ScrollBar.vertical: AppScrollBar {}

            ResumeEditorCard {
                id: card

                x: 16
                y: 16
                width: page.width - 32

                ColumnLayout {
                    width: parent.width
                    spacing: 20

                    AppText {
                        Layout.fillWidth: true
                        //% "Personal Info"
                        text: qsTrId("resume_editor_personal_info")
                        textStyle: AppTextStyle.TitleMedium
                    }

                    Repeater {
                        model: root.viewModel.fields

                        ColumnLayout {
                            required property int index
                            required property var modelData

                            Layout.fillWidth: true
                            spacing: 20

                            // The last field stands under a heading of its own.
                            AppText {
                                Layout.fillWidth: true
                                visible: index === root.viewModel.fields.length - 1
                                text: modelData.label
                                textStyle: AppTextStyle.TitleMedium
                            }

                            ResumeEditorField {
                                Layout.fillWidth: true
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
}
