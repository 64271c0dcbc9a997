import QtQuick
import QtQuick.Layouts
import Vantoro

// General mode's instruction: the current one's name and description, or how to add one;
// "View" opens the instruction list.
WrittenTestSettingsCard {
    id: root

    required property WrittenTestSettingsScreenModel model

    objectName: "writtenTestInstructionCard"
    //% "Instruction Title"
    title: qsTrId("written_test_instruction_title")
    helpIconName: "description"
    //% "Add instructions to the description, for example: \"Please give a detailed solution to the problem\" or \"Use Python to give the answer\""
    helpText: qsTrId("written_test_instruction_help")

    headerActions: AppButton {
        objectName: "writtenTestInstructionView"
        //% "View"
        text: qsTrId("written_test_instruction_view")
        variant: AppButtonVariant.Text
        dense: true
        onClicked: root.model.showInstructions()
    }

    RowLayout {
        objectName: "writtenTestNoInstruction"
        Layout.fillWidth: true
        visible: !root.model.hasInstruction
        spacing: 8

        AppIcon {
            Layout.alignment: Qt.AlignTop
            name: "info_outline"
            size: 18
            color: Theme.hint
        }

        AppText {
            Layout.fillWidth: true
            //% "No instruction set, please click \"View\" button to add instructions"
            text: qsTrId("written_test_instruction_none")
            textStyle: AppTextStyle.BodySmall
            color: Theme.hint
            wrapMode: Text.Wrap
        }
    }

    RowLayout {
        objectName: "writtenTestCurrentInstruction"
        Layout.fillWidth: true
        visible: root.model.hasInstruction
        spacing: 8

        AppIcon {
            Layout.alignment: Qt.AlignTop
            name: "check_circle"
            size: 18
            color: Theme.live
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            AppText {
                objectName: "writtenTestCurrentInstructionName"
                Layout.fillWidth: true
                //% "Current instruction: "
                text: qsTrId("written_test_instruction_current") + root.model.instructionName
                textStyle: AppTextStyle.TitleSmall
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            AppText {
                objectName: "writtenTestCurrentInstructionDescription"
                Layout.fillWidth: true
                text: root.model.instructionDescription
                textStyle: AppTextStyle.BodySmall
                color: Theme.mutedText
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 3
            }
        }
    }
}
