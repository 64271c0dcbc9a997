import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// The running session's settings sheet; every row acts at once through its model.
ConstrainedSettingsSheet {
    id: root

    required property InterviewSettingsMenuModel viewModel

    signal finished(var result)

    objectName: "interviewSettingsMenu"
    //% "Settings"
    title: qsTrId("interview_session_settings")
    iconName: "settings"
    onClosed: finished(undefined)

    Connections {
        target: root.viewModel

        function onCloseRequested() {
            root.close();
        }
    }

    footer: Component {
        AppButton {
            objectName: "interviewSettingsMenuDone"
            expand: true
            //% "Confirm"
            text: qsTrId("interview_session_confirm")
            onClicked: root.close()
        }
    }

    AppListRow {
        objectName: "sessionTierRow"
        Layout.fillWidth: true
        iconName: "speed"
        title: root.viewModel.tierLabel
        subtitle: root.viewModel.tierDescription
        tappable: root.viewModel.hasTier
        trailing: root.viewModel.hasTier ? tierChip : null
        onClicked: root.viewModel.selectTier()

        Component {
            id: tierChip

            AppBadge {
                text: root.viewModel.tierShortLabel
                tone: AppBadgeTone.Accent
            }
        }
    }

    AppListDivider { Layout.fillWidth: true }

    MenuSwitchRow {
        objectName: "sessionKnowledgeBaseRow"
        Layout.fillWidth: true
        iconName: checked ? "library_books" : "library_add"
        accent: Theme.live
        checked: root.viewModel.knowledgeBaseEnabled
        //% "KB Enabled"
        text: checked ? qsTrId("interview_session_kb_on")
                      //% "KB Disabled"
                      : qsTrId("interview_session_kb_off")
        onToggleRequested: root.viewModel.setKnowledgeBaseEnabled(!checked)
    }

    MenuSwitchRow {
        objectName: "sessionAutoJumpRow"
        Layout.fillWidth: true
        iconName: "skip_next"
        accent: Theme.accent
        checked: root.viewModel.autoJumpToNewQuestion
        //% "Auto jump to new question"
        text: checked ? qsTrId("interview_session_jump_on")
                      //% "Do not auto jump to new question"
                      : qsTrId("interview_session_jump_off")
        onToggleRequested: root.viewModel.setAutoJumpToNewQuestion(!checked)
    }

    AppListDivider { Layout.fillWidth: true }

    AppListRow {
        objectName: "sessionPromptRow"
        Layout.fillWidth: true
        iconName: "edit_note"
        //% "Answer prompt"
        title: qsTrId("interview_session_prompt")
        tappable: true
        trailing: Component {
            AppBadge {
                //% "View"
                text: qsTrId("interview_session_view")
            }
        }
        onClicked: root.viewModel.showPrompts()
    }

    RowLayout {
        objectName: "sessionCurrentPrompt"
        Layout.fillWidth: true
        Layout.bottomMargin: 12
        spacing: 12

        AppIcon {
            Layout.alignment: Qt.AlignTop
            Layout.leftMargin: 4
            name: root.viewModel.hasCurrentPrompt ? "check_circle" : "info"
            color: root.viewModel.hasCurrentPrompt ? Theme.accent : Theme.hint
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                objectName: "sessionCurrentPromptName"
                Layout.fillWidth: true
                //% "Current instruction: %1"
                text: root.viewModel.hasCurrentPrompt
                      ? qsTrId("interview_session_current_prompt").arg(root.viewModel.currentPromptName)
                      : qsTrId("interview_session_default_prompt")
                font: Theme.scaled.font(14, Font.Medium)
                color: Theme.ink
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
            Text {
                Layout.fillWidth: true
                visible: root.viewModel.hasCurrentPrompt
                text: root.viewModel.currentPromptDescription
                font: Theme.scaled.font(13)
                color: Theme.mutedText
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 3
                textFormat: Text.PlainText
            }
        }
    }

    AppListDivider { Layout.fillWidth: true }

    AppText {
        Layout.topMargin: 12
        Layout.bottomMargin: 4
        //% "Translation display mode"
        text: qsTrId("interview_session_translation_mode")
        textStyle: AppTextStyle.LabelLarge
    }

    Repeater {
        model: root.viewModel.translationModes

        delegate: MenuChoiceRow {
            required property var modelData
            required property int index

            objectName: "sessionTranslationMode_" + index
            Layout.fillWidth: true
            text: modelData.text
            selected: modelData.selected
            onClicked: root.viewModel.setShowTranslation(modelData.value)
        }
    }
}
