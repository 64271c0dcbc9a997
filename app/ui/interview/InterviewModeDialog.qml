import QtQuick
import QtQuick.Layouts
import Vantoro

// Where an interview runs: closes with the chosen option's mode, and without one for "Back"
// or a tap outside.
AdaptiveAppDialog {
    id: root

    required property InterviewModeDialogModel viewModel

    objectName: "interviewModeDialog"
    // Chinese in both languages.
    title: "选择面试方式"
    iconName: "mic"
    maximumWidth: 520
    showCloseButton: false

    ColumnLayout {
        Layout.fillWidth: true
        // Room for the descriptions to wrap in two lines rather than many.
        Layout.preferredWidth: 420
        spacing: 16

        Repeater {
            model: root.viewModel.options

            delegate: Rectangle {
                id: card

                required property var modelData

                Layout.fillWidth: true
                implicitHeight: option.implicitHeight + 8
                radius: 12
                color: Theme.surface
                border.width: 1
                border.color: Theme.line

                AppListRow {
                    id: option

                    objectName: "interviewModeOption_" + card.modelData.name
                    anchors.fill: parent
                    anchors.margins: 4
                    iconName: card.modelData.icon
                    title: card.modelData.title
                    subtitle: card.modelData.description
                    tappable: true
                    onClicked: root.closeWith(card.modelData.mode)
                }
            }
        }
    }

    actions: [
        AppButton {
            objectName: "interviewModeBack"
            //% "Back"
            text: qsTrId("core_back")
            variant: AppButtonVariant.Text
            dense: true
            onClicked: root.close()
        }
    ]
}
