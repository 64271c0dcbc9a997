import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// Adds or edits an answer prompt; its model decides when it may close.
AdaptiveAppDialog {
    id: root

    required property AnswerPromptEditorModel viewModel

    objectName: "answerPromptEditDialog"
    //% "New prompt"
    title: root.viewModel.isNew ? qsTrId("interview_prompt_new")
                                //% "Edit answer prompt"
                                : qsTrId("interview_prompt_edit")
    iconName: "article"
    maximumWidth: 560
    scrollable: true
    guardsClose: root.viewModel.guarded
    showCloseButton: !root.viewModel.submitting
    onOpened: nameField.forceActiveFocus()
    onCloseRequested: root.viewModel.requestClose()

    Connections {
        target: root.viewModel

        function onCloseRequested() {
            root.closeWith(true);
        }
    }

    AppText {
        //% "Prompt name"
        text: qsTrId("interview_prompt_name_label")
        textStyle: AppTextStyle.LabelLarge
    }
    AppTextField {
        id: nameField

        objectName: "answerPromptNameField"
        Layout.fillWidth: true
        Layout.preferredWidth: 460
        enabled: !root.viewModel.submitting
        text: root.viewModel.name
        Accessible.name: qsTrId("interview_prompt_name_label")
        onTextEdited: root.viewModel.name = text
    }
    AppText {
        objectName: "answerPromptNameCounter"
        Layout.alignment: Qt.AlignRight
        visible: root.viewModel.guarded
        text: root.viewModel.nameCounter
        color: Theme.hint
    }

    AppText {
        //% "Prompt content"
        text: qsTrId("interview_prompt_content_label")
        textStyle: AppTextStyle.LabelLarge
    }
    ScrollView {
        id: contentScroll

        readonly property real lineHeight: contentField.font.pixelSize > 0 ? contentField.font.pixelSize * 1.5 : 24
        readonly property real chrome: contentField.topPadding + contentField.bottomPadding

        Layout.fillWidth: true
        // 4 to 8 lines on the settings screen, up to 3 in a running session.
        Layout.preferredHeight: Math.max(lineHeight * (root.viewModel.guarded ? 4 : 1),
                                         Math.min(lineHeight * (root.viewModel.guarded ? 8 : 3),
                                                  contentField.contentHeight)) + chrome
        // Lines wrap at the box's width rather than widening it.
        contentWidth: availableWidth
        clip: true

        TextArea {
            id: contentField

            objectName: "answerPromptContentField"
            enabled: !root.viewModel.submitting
            text: root.viewModel.description
            wrapMode: TextEdit.Wrap
            padding: 12
            font: Theme.scaled.font(16)
            color: Theme.ink
            selectionColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.25)
            selectedTextColor: Theme.ink
            Accessible.name: qsTrId("interview_prompt_content_label")
            onTextChanged: if (text !== root.viewModel.description) root.viewModel.description = text

            background: Rectangle {
                radius: 8
                color: Theme.surface
                border.width: contentField.activeFocus ? 2 : 1
                border.color: contentField.activeFocus ? Theme.ink : Theme.strongLine
            }
        }
    }
    AppText {
        objectName: "answerPromptContentCounter"
        Layout.alignment: Qt.AlignRight
        visible: root.viewModel.guarded
        text: root.viewModel.descriptionCounter
        color: Theme.hint
    }
    AppText {
        objectName: "answerPromptFailure"
        Layout.fillWidth: true
        visible: root.viewModel.failureText.length > 0
        text: root.viewModel.failureText
        color: Theme.danger
        wrapMode: Text.Wrap
    }

    actions: [
        AppButton {
            objectName: "answerPromptCancel"
            variant: AppButtonVariant.Text
            dense: true
            enabled: !root.viewModel.submitting
            text: qsTrId("core_cancel")
            onClicked: root.viewModel.requestClose()
        },
        AppButton {
            objectName: "answerPromptSubmit"
            variant: AppButtonVariant.Primary
            dense: true
            loading: root.viewModel.submitting
            //% "Add"
            text: root.viewModel.isNew ? qsTrId("interview_prompt_add")
                                       //% "Save"
                                       : qsTrId("interview_prompt_save")
            onClicked: root.viewModel.submit()
        }
    ]
}
