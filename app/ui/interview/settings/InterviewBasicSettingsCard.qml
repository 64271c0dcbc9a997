import QtQuick
import QtQuick.Layouts
import Vantoro

// The resume, job description, speech language and professional terms of the interview.
InterviewSettingsSectionCard {
    id: root

    required property InterviewSettingsScreenModel model

    signal actionRequested(string action)

    objectName: "basicSection"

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
