import QtQuick
import QtQuick.Layouts
import Vantoro

// The language spoken in the interview: closes with a row's index, or without a value.
AdaptiveAppDialog {
    id: root

    required property InterviewLanguageChoiceModel viewModel

    objectName: "interviewSpeechLanguageDialog"
    //% "Language"
    title: qsTrId("interview_settings_language_title")
    iconName: "translate"
    maximumWidth: 480
    scrollable: true

    Repeater {
        model: root.viewModel.rows

        delegate: ChoiceRow {
            required property var modelData
            required property int index

            objectName: "speechLanguage_" + index
            Layout.fillWidth: true
            Layout.preferredWidth: 400
            title: modelData.title
            selected: modelData.selected
            onClicked: root.closeWith(index)
        }
    }
}
