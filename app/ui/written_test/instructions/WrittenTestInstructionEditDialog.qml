import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// Adds an instruction or edits one: a name and a description of up to three lines. Closes
// with true once the instruction is saved.
AdaptiveAppDialog {
    id: root

    required property WrittenTestInstructionEditModel viewModel

    objectName: "writtenTestInstructionEditDialog"
    title: viewModel.title
    iconName: "description"
    maximumWidth: 560
    maximumHeight: 760
    scrollable: true

    Connections {
        target: root.viewModel

        function onSaved() {
            root.closeWith(true)
        }
    }

    AppText {
        Layout.fillWidth: true
        Layout.preferredWidth: 440
        //% "Name"
        text: qsTrId("written_test_instruction_name")
        textStyle: AppTextStyle.TitleSmall
    }

    AppTextField {
        id: nameField

        objectName: "writtenTestInstructionName"
        Layout.fillWidth: true
        text: root.viewModel.initialName
        focus: true
        Component.onCompleted: forceActiveFocus()
    }

    AppText {
        Layout.fillWidth: true
        Layout.topMargin: 4
        //% "Description"
        text: qsTrId("written_test_instruction_description")
        textStyle: AppTextStyle.TitleSmall
    }

    ScrollView {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(descriptionField.implicitHeight,
                                         3 * descriptionField.lineHeight + descriptionField.topPadding
                                         + descriptionField.bottomPadding)

        T.TextArea {
            id: descriptionField

            readonly property real lineHeight: metrics.lineSpacing

            objectName: "writtenTestInstructionDescription"
            implicitHeight: Math.max(lineHeight, contentHeight) + topPadding + bottomPadding
            leftPadding: 14
            rightPadding: 14
            topPadding: 12
            bottomPadding: 12
            text: root.viewModel.initialDescription
            wrapMode: TextEdit.Wrap
            font: Theme.scaled.font(16)
            color: Theme.ink
            selectionColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.25)
            selectedTextColor: Theme.ink
            inputMethodHints: Qt.ImhMultiLine

            FontMetrics {
                id: metrics

                font: descriptionField.font
            }

            background: Rectangle {
                radius: 8
                color: Theme.surface
                border.width: descriptionField.activeFocus ? 2 : 1
                border.color: descriptionField.activeFocus ? Theme.ink : Theme.strongLine
            }
        }
    }

    actions: [
        AppButton {
            objectName: "writtenTestInstructionCancel"
            text: qsTrId("core_cancel")
            variant: AppButtonVariant.Secondary
            dense: true
            onClicked: root.close()
        },
        AppButton {
            objectName: "writtenTestInstructionConfirm"
            text: root.viewModel.confirmText
            dense: true
            loading: root.viewModel.saving
            onClicked: root.viewModel.confirm(nameField.text, descriptionField.text)
        }
    ]
}
