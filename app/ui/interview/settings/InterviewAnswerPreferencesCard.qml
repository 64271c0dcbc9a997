import QtQuick
import QtQuick.Layouts
import Vantoro

// How answers are made: model tier, knowledge base, prompt, translation and sentence break.
InterviewSettingsSectionCard {
    id: root

    required property InterviewSettingsScreenModel model

    signal actionRequested(string action)

    objectName: "preferencesSection"

    InterviewSettingRow {
        objectName: "tierRow"
        Layout.fillWidth: true
        iconName: "psychology"
        title: "回答模型"
        caption: root.model.tierRow.caption
        help: root.model.tierRow.help
        actionLabel: root.model.tierRow.actionLabel
        actionEnabled: root.model.tierRow.actionEnabled
        onActionTriggered: {
            if (root.model.tierRow.action === 1)
                root.model.retryLoad()
            else
                root.actionRequested("selectTier")
        }
    }

    AppListDivider { Layout.fillWidth: true }

    InterviewSettingRow {
        objectName: "knowledgeBaseRow"
        Layout.fillWidth: true
        iconName: "library_books"
        //% "Knowledge base"
        title: qsTrId("interview_settings_kb_title")
        //% "Use knowledge base items for better performance"
        caption: qsTrId("interview_settings_kb_caption")
        //% "You can start/stop the use of knowledge base during the session"
        help: qsTrId("interview_settings_kb_help")
        trailing: AppSwitch {
            objectName: "knowledgeBaseSwitch"
            checked: root.model.knowledgeBaseEnabled
            onToggled: root.model.setKnowledgeBaseEnabled(checked)
        }

        AppButton {
            objectName: "manageKnowledgeBase"
            variant: AppButtonVariant.Text
            dense: true
            //% "Manage knowledge base"
            text: qsTrId("interview_settings_kb_manage")
            onClicked: root.actionRequested("manageKnowledgeBase")
        }
    }

    AppListDivider { Layout.fillWidth: true }

    InterviewSettingRow {
        objectName: "promptRow"
        Layout.fillWidth: true
        iconName: "edit_note"
        //% "Answer prompt"
        title: qsTrId("interview_settings_prompt_title")
        caption: root.model.answerPromptName
        //% "Add priorities, tone, or boundaries for answers in this interview"
        help: qsTrId("interview_settings_prompt_help")
        //% "Manage"
        actionLabel: qsTrId("interview_settings_manage")
        actionEnabled: true
        onActionTriggered: root.actionRequested("managePrompts")
    }

    AppListDivider { Layout.fillWidth: true }

    InterviewSettingRow {
        objectName: "translationRow"
        Layout.fillWidth: true
        iconName: "g_translate"
        //% "Translation"
        title: qsTrId("interview_settings_translation_title")
        caption: root.model.translationName
        //% "Select the language you want to translate to."
        help: qsTrId("interview_settings_translation_help")
        actionLabel: qsTrId("interview_settings_select")
        actionEnabled: true
        onActionTriggered: root.actionRequested("selectTranslation")
    }

    AppListDivider { Layout.fillWidth: true }

    InterviewSettingRow {
        objectName: "sentenceBreakRow"
        Layout.fillWidth: true
        iconName: "timer"
        //% "Sentence break settings"
        title: qsTrId("interview_settings_break_title")
        caption: root.model.silenceTimeout + "ms"
        //% "How long to consider the current sentence ended"
        help: qsTrId("interview_settings_break_help")

        AppSlider {
            objectName: "silenceSlider"
            Layout.fillWidth: true
            from: 250
            to: 2000
            stepSize: 50
            value: root.model.silenceTimeout
            onMoved: root.model.setSilenceTimeout(value)
        }

        AppText {
            objectName: "silenceRange"
            textStyle: AppTextStyle.BodySmall
            color: Theme.mutedText
            //% "Range"
            text: qsTrId("interview_settings_break_range") + ": 250ms - 2000ms"
        }
    }
}
