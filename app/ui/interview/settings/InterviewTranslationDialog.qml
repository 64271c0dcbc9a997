import QtQuick
import QtQuick.Layouts
import Vantoro

// The language answers are translated into: closes with a row's index, with "disabled" to turn
// translation off, and without a value for "Cancel", the close button or a tap outside, which
// keep the target.
AdaptiveAppDialog {
    id: root

    required property InterviewLanguageChoiceModel viewModel

    objectName: "interviewTranslationDialog"
    //% "Translation"
    title: qsTrId("interview_settings_translation_title")
    iconName: "g_translate"
    maximumWidth: 480
    scrollable: true

    ChoiceRow {
        objectName: "translationDisabled"
        Layout.fillWidth: true
        Layout.preferredWidth: 400
        //% "Disabled"
        title: qsTrId("interview_translation_disabled")
        selected: root.viewModel.disabledSelected
        onClicked: root.closeWith("disabled")
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.line
    }

    Repeater {
        model: root.viewModel.rows

        delegate: ChoiceRow {
            required property var modelData
            required property int index

            objectName: "translationLanguage_" + index
            Layout.fillWidth: true
            title: modelData.title
            selected: modelData.selected
            onClicked: root.closeWith(index)
        }
    }

    actions: AppButton {
        objectName: "translationCancel"
        //% "Cancel"
        text: qsTrId("core_cancel")
        variant: AppButtonVariant.Text
        dense: true
        onClicked: root.close()
    }
}
