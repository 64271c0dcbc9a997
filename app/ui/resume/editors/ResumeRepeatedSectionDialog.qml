import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The dialog of a list section: the items at the left, the selected one's form at the right.
// A tap outside does nothing; Esc and the close button close it without a value.
AdaptiveAppDialog {
    id: root

    required property ResumeRepeatedSectionDialogModel viewModel

    objectName: "resumeRepeatedSectionDialog"
    title: viewModel.title
    iconName: viewModel.iconName
    maximumWidth: 920
    maximumHeight: 720
    contentLeftInset: 0
    contentTopInset: 0
    contentRightInset: 0
    contentBottomInset: 0
    barrierDismissible: false
    guardsClose: true
    onCloseRequested: close()

    Connections {
        target: root.viewModel

        function onCloseRequested() {
            root.close()
        }
        // The form shows the selected item's texts afresh.
        function onFormReset() {
            form.active = false
            form.active = true
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 920
        Layout.preferredHeight: 500
        spacing: 0

        // 250 wide with its margins.
        ColumnLayout {
            Layout.preferredWidth: 218
            Layout.fillWidth: false
            Layout.fillHeight: true
            Layout.margins: 16
            spacing: 12

            AppButton {
                objectName: "resumeRepeatedAdd"
                Layout.fillWidth: true
                text: qsTrId("resume_editor_add")
                iconName: "add"
                variant: AppButtonVariant.Secondary
                dense: true
                onClicked: root.viewModel.add()
            }

            ListView {
                id: entries

                objectName: "resumeRepeatedEntries"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                spacing: 4
                boundsBehavior: Flickable.StopAtBounds
                model: root.viewModel.items
                currentIndex: root.viewModel.items.selectedIndex
                onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)

                ScrollBar.vertical: AppScrollBar {}

                delegate: ResumeRepeatedSectionEntry {
                    required property int index
                    required title
                    required subtitle
                    required selected

                    objectName: "resumeRepeatedEntry"
                    width: entries.width
                    onClicked: root.viewModel.select(index)
                }
            }
        }

        Rectangle {
            Layout.fillHeight: true
            implicitWidth: 1
            color: Theme.line
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Flickable {
                id: formScroll

                objectName: "resumeRepeatedForm"
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentHeight: form.implicitHeight + 44
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                ScrollBar.vertical: AppScrollBar {}

                Loader {
                    id: form

                    x: 24
                    y: 20
                    width: formScroll.width - 48
                    sourceComponent: GridLayout {
                        columns: 2
                        columnSpacing: 16
                        rowSpacing: 0

                        Repeater {
                            model: root.viewModel.fields

                            ResumeDialogField {
                                required property int index
                                required property var modelData

                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                Layout.alignment: Qt.AlignTop
                                // The description spans both columns under the two rows.
                                Layout.columnSpan: modelData.lines > 1 ? 2 : 1
                                label: modelData.label
                                lines: modelData.lines
                                inputHints: modelData.inputHints
                                fieldName: "resumeDialogField_" + modelData.key
                                initialText: root.viewModel.formTexts[index]
                                onEdited: text => root.viewModel.setText(index, text)
                            }
                        }
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.line
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 16
                spacing: 8

                AppButton {
                    objectName: "resumeDialogDelete"
                    Layout.preferredWidth: 92
                    text: qsTrId("resume_editor_delete")
                    variant: AppButtonVariant.Secondary
                    dense: true
                    onClicked: root.viewModel.deleteSelected()
                }

                Item {
                    Layout.fillWidth: true
                }

                AppButton {
                    objectName: "resumeDialogCancel"
                    Layout.preferredWidth: 92
                    text: qsTrId("core_cancel")
                    variant: AppButtonVariant.Secondary
                    dense: true
                    onClicked: root.close()
                }

                AppButton {
                    objectName: "resumeDialogSave"
                    Layout.preferredWidth: 116
                    text: qsTrId("core_save")
                    dense: true
                    onClicked: root.viewModel.save()
                }
            }
        }
    }
}
