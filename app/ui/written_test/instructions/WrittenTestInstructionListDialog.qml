import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The user's answer instructions: a tap makes one current; each row edits or deletes its own.
AdaptiveAppDialog {
    id: root

    required property WrittenTestInstructionListModel viewModel

    objectName: "writtenTestInstructionListDialog"
    //% "Instruction List"
    title: qsTrId("written_test_instruction_list_title")
    iconName: "list"
    maximumWidth: 640
    maximumHeight: 760

    Connections {
        target: root.viewModel

        function onCloseRequested() {
            root.close()
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.preferredWidth: 520
        // The window's height less the dialog's frame, within bounds that keep a few rows.
        Layout.preferredHeight: Math.max(220, Math.min(420, (root.parent ? root.parent.height : 0) - 260))

        ColumnLayout {
            objectName: "writtenTestInstructionListEmpty"
            anchors.centerIn: parent
            width: parent.width
            visible: root.viewModel.empty
            spacing: 12

            AppIcon {
                Layout.alignment: Qt.AlignHCenter
                name: "info_outline"
                size: 48
                color: Theme.hint
            }

            AppText {
                Layout.fillWidth: true
                //% "No instruction available, please click the button to create"
                text: qsTrId("written_test_instruction_list_empty")
                textStyle: AppTextStyle.BodyMedium
                color: Theme.hint
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }

        ListView {
            objectName: "writtenTestInstructionList"
            anchors.fill: parent
            visible: !root.viewModel.empty
            model: root.viewModel
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: AppScrollBar {}

            delegate: WrittenTestInstructionRow {
                required property int index

                width: ListView.view.width
                showDivider: index > 0
                onSelected: root.viewModel.select(index)
                onEditRequested: root.viewModel.edit(index)
                onDeleteRequested: root.viewModel.remove(index)
            }
        }
    }

    actions: [
        AppButton {
            objectName: "writtenTestInstructionListClose"
            text: qsTrId("core_close")
            variant: AppButtonVariant.Secondary
            dense: true
            onClicked: root.close()
        },
        AppButton {
            objectName: "writtenTestInstructionListAdd"
            text: qsTrId("written_test_instruction_add_title")
            iconName: "add"
            dense: true
            onClicked: root.viewModel.add()
        }
    ]
}
