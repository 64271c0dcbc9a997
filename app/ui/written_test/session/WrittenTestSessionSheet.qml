import QtQuick
import QtQuick.Layouts
import Vantoro

// The session's settings: the mode, the language or the instruction it asks with, and whether
// screenshots are cropped first. Every choice goes to the view model at once.
ConstrainedSettingsSheet {
    id: root

    required property WrittenTestScreenModel screen

    objectName: "written-test-settings-sheet"
    //% "Settings"
    title: qsTrId("written_test_session_settings")
    iconName: "settings"
    footer: Component {
        AppButton {
            objectName: "written-test-settings-done"
            //% "Confirm"
            text: qsTrId("written_test_session_confirm")
            expand: true
            onClicked: root.close()
        }
    }

    AppText {
        Layout.fillWidth: true
        Layout.bottomMargin: 8
        //% "Select Assessment Mode"
        text: qsTrId("written_test_session_select_mode")
        textStyle: AppTextStyle.TitleSmall
    }

    WrittenTestOptionRow {
        objectName: "written-test-mode-algorithm"
        Layout.fillWidth: true
        Layout.bottomMargin: 8
        //% "Algorithm"
        text: qsTrId("written_test_session_mode_algorithm")
        iconName: "functions"
        tint: Theme.accent
        on: root.screen.isAlgorithmMode
        onClicked: root.screen.chooseMode(true)
    }

    WrittenTestOptionRow {
        objectName: "written-test-mode-general"
        Layout.fillWidth: true
        //% "General"
        text: qsTrId("written_test_session_mode_general")
        iconName: "integration_instructions"
        tint: Theme.live
        on: !root.screen.isAlgorithmMode
        onClicked: root.screen.chooseMode(false)
    }

    AppText {
        visible: root.screen.isAlgorithmMode
        Layout.fillWidth: true
        Layout.topMargin: 20
        Layout.bottomMargin: 8
        //% "Programming Language"
        text: qsTrId("written_test_session_language")
        textStyle: AppTextStyle.TitleSmall
    }

    GridLayout {
        visible: root.screen.isAlgorithmMode
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 8
        rowSpacing: 8

        Repeater {
            model: root.screen.languageLabels

            AppButton {
                required property int index
                required property string modelData

                objectName: "written-test-language-" + index
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: modelData
                dense: true
                variant: root.screen.languageIndex === index ? AppButtonVariant.Primary : AppButtonVariant.Secondary
                onClicked: root.screen.chooseLanguage(index)
            }
        }
    }

    RowLayout {
        visible: !root.screen.isAlgorithmMode
        Layout.fillWidth: true
        Layout.topMargin: 20
        Layout.bottomMargin: 8

        AppText {
            Layout.fillWidth: true
            //% "Instruction Title"
            text: qsTrId("written_test_session_instruction")
            textStyle: AppTextStyle.TitleSmall
        }

        AppButton {
            objectName: "written-test-instructions-view"
            //% "View"
            text: qsTrId("written_test_session_view")
            variant: AppButtonVariant.Text
            dense: true
            onClicked: root.screen.showInstructions()
        }
    }

    RowLayout {
        objectName: "written-test-instruction-summary"
        visible: !root.screen.isAlgorithmMode
        Layout.fillWidth: true
        spacing: 8

        AppIcon {
            Layout.alignment: Qt.AlignTop
            name: root.screen.hasInstruction ? "check_circle" : "info"
            color: root.screen.hasInstruction ? Theme.live : Theme.hint
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            AppText {
                objectName: "written-test-instruction-name"
                Layout.fillWidth: true
                text: root.screen.hasInstruction
                      //% "Current instruction: "
                      ? qsTrId("written_test_session_current_instruction") + root.screen.instructionName
                      //% "No instruction set, please click \"View\" button to add instructions"
                      : qsTrId("written_test_session_no_instruction")
                color: root.screen.hasInstruction ? Theme.ink : Theme.mutedText
                wrapMode: root.screen.hasInstruction ? Text.NoWrap : Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: root.screen.hasInstruction ? 1 : 3
            }

            AppText {
                visible: root.screen.hasInstruction
                Layout.fillWidth: true
                text: root.screen.instructionDescription
                textStyle: AppTextStyle.BodySmall
                color: Theme.mutedText
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 3
            }
        }
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 20
        Layout.bottomMargin: 12
        implicitHeight: 1
        color: Theme.line
    }

    WrittenTestOptionRow {
        objectName: "written-test-cropping"
        Layout.fillWidth: true
        text: root.screen.enableImageCropping
              //% "Cropping Enabled"
              ? qsTrId("written_test_session_cropping_on")
              //% "Cropping Disabled"
              : qsTrId("written_test_session_cropping_off")
        iconName: root.screen.enableImageCropping ? "crop" : "crop_free"
        tint: Theme.accent
        on: root.screen.enableImageCropping
        onClicked: root.screen.toggleCropping()
    }
}
