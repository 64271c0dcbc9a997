import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The setting cards both layouts show: basic settings, answer preferences and the runtime
// environment, then the audio check. Dialog rows are announced through `actionRequested`.
ColumnLayout {
    id: root

    required property InterviewSettingsScreenModel model
    // Section titles: the wide layout's own, or the compact cards'.
    property string basicTitle
    property string preferencesTitle
    property string runtimeTitle
    property string audioTitle

    // "openResumes", "selectResume", "selectJd", "selectLanguage", "manageTerms",
    // "selectTier", "manageKnowledgeBase", "managePrompts", "selectTranslation", "selectRegion".
    signal actionRequested(string action)

    spacing: 16

    component SectionCard: ColumnLayout {
        property string title
        default property alias rows: rowsColumn.data

        Layout.fillWidth: true
        spacing: 8

        AppText {
            textStyle: AppTextStyle.TitleSmall
            color: Theme.mutedText
            text: parent.title
        }

        AppCard {
            Layout.fillWidth: true
            radius: 16
            padding: 16

            ColumnLayout {
                id: rowsColumn

                width: parent.width
                spacing: 12
            }
        }
    }

    SectionCard {
        objectName: "basicSection"
        title: root.basicTitle

        InterviewSettingRow {
            objectName: "resumeRow"
            Layout.fillWidth: true
            iconName: "person_outline"
            //% "Personal Info"
            title: qsTrId("interview_settings_resume_title")
            caption: root.model.resumeRow.caption
            help: root.model.resumeRow.help
            actionLabel: root.model.resumeRow.actionLabel
            actionEnabled: root.model.resumeRow.actionEnabled
            onActionTriggered: {
                const action = root.model.resumeRow.action
                if (action === 1)
                    root.model.retryResumes()
                else
                    root.actionRequested(action === 2 ? "openResumes" : "selectResume")
            }
        }

        AppListDivider { Layout.fillWidth: true }

        InterviewSettingRow {
            objectName: "jdRow"
            Layout.fillWidth: true
            iconName: "work_outline"
            //% "Interview JD"
            title: qsTrId("interview_settings_jd_title")
            caption: root.model.jdRow.caption
            help: root.model.jdRow.help
            actionLabel: root.model.jdRow.actionLabel
            actionEnabled: true
            onActionTriggered: root.actionRequested("selectJd")
            showsBelow: root.model.jdAttached

            AppButton {
                objectName: "jdClear"
                variant: AppButtonVariant.Text
                dense: true
                //% "Clear"
                text: qsTrId("interview_settings_clear")
                onClicked: root.model.clearJdAttachment()
            }
        }

        AppListDivider { Layout.fillWidth: true }

        InterviewSettingRow {
            objectName: "languageRow"
            Layout.fillWidth: true
            iconName: "translate"
            //% "Language"
            title: qsTrId("interview_settings_language_title")
            caption: root.model.speechLanguageName
            //% "Select the language used in the interview"
            help: qsTrId("interview_settings_language_help")
            //% "Select"
            actionLabel: qsTrId("interview_settings_select")
            actionEnabled: true
            onActionTriggered: root.actionRequested("selectLanguage")
        }

        AppListDivider { Layout.fillWidth: true }

        InterviewSettingRow {
            objectName: "termsRow"
            Layout.fillWidth: true
            iconName: "spellcheck"
            //% "Professional terms"
            title: qsTrId("interview_settings_terms_title")
            caption: root.model.termsRow.caption
            help: root.model.termsRow.help
            actionLabel: root.model.termsRow.actionLabel
            actionEnabled: root.model.termsRow.actionEnabled
            onActionTriggered: root.actionRequested("manageTerms")
            showsBelow: root.model.termChips.length > 0

            Flow {
                Layout.fillWidth: true
                spacing: 6

                Repeater {
                    model: root.model.termChips

                    delegate: Rectangle {
                        required property string modelData

                        objectName: "termChip"
                        width: Math.min(160, chipText.implicitWidth + 16)
                        height: chipText.implicitHeight + 8
                        radius: height / 2
                        color: Theme.tileFill

                        AppText {
                            id: chipText

                            anchors.centerIn: parent
                            width: Math.min(implicitWidth, 144)
                            textStyle: AppTextStyle.LabelSmall
                            text: parent.modelData
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }

    SectionCard {
        objectName: "preferencesSection"
        title: root.preferencesTitle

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

    SectionCard {
        objectName: "runtimeSection"
        title: root.runtimeTitle

        InterviewSettingRow {
            objectName: "regionRow"
            Layout.fillWidth: true
            iconName: "hub"
            iconColor: root.model.regionAvailable ? Theme.accent : Theme.danger
            //% "Processing region"
            title: qsTrId("interview_settings_region_title")
            caption: root.model.regionName
            //% "Choose where audio and answers are processed for this interview"
            help: qsTrId("interview_settings_region_help")
            actionLabel: qsTrId("interview_settings_select")
            actionEnabled: true
            onActionTriggered: root.actionRequested("selectRegion")
        }
    }

    SectionCard {
        objectName: "audioSection"
        visible: root.model.usesNativeAudioCapture
        title: root.audioTitle

        AudioPreflightPanel {
            readonly property CopilotAudioPreflight check: root.model.audioPreflight

            Layout.fillWidth: true
            permissionsReady: check.permissionsReady
            permissionsChecked: check.permissionsChecked
            includesSystemAudio: root.model.advancedCapture
            systemPermissionGranted: check.screenCapturePermissionGranted
            microphonePermissionGranted: check.microphonePermissionGranted
            microphoneDevicePresent: check.microphoneDevicePresent
            isListening: check.isRunning
            systemSoundDetected: check.systemAudioDetected
            microphoneSoundDetected: check.microphoneAudioDetected
            systemLevel: check.systemAudioLevel
            microphoneLevel: check.microphoneAudioLevel
            errorText: check.message
            onRequestPermissions: check.requestPermissionsAndStart()
            onStartCheck: check.startCheck()
            modeSelector: Component {
                AudioCaptureModeSelector {
                    advanced: root.model.advancedCapture
                    onChosen: advanced => root.model.setAdvancedCapture(advanced)
                }
            }
        }
    }
}
