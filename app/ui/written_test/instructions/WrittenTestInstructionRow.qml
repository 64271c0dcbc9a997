import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// One instruction in the list: a tap makes it current; the two buttons edit and delete it.
T.ItemDelegate {
    id: root

    required property string name
    required property string description
    required property bool current
    property bool showDivider: false

    signal selected()
    signal editRequested()
    signal deleteRequested()

    objectName: "writtenTestInstructionRow"
    implicitHeight: Math.max(72, row.implicitHeight + 24)
    focusPolicy: Qt.StrongFocus
    Accessible.name: name
    onClicked: root.selected()

    background: Rectangle {
        color: root.current ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.06) : "transparent"

        Rectangle {
            visible: root.showDivider
            width: parent.width
            height: 1
            color: Theme.line
        }

        Rectangle {
            anchors.fill: parent
            color: Theme.ink
            opacity: root.down ? 0.06 : root.hovered ? 0.03 : 0
        }

        FocusRing {
            shown: root.visualFocus
        }
    }

    contentItem: RowLayout {
        id: row

        spacing: 12

        IconTile {
            objectName: "writtenTestInstructionRowIcon"
            iconName: root.current ? "check" : "description"
            iconColor: root.current ? Theme.accent : Theme.hint
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            AppText {
                objectName: "writtenTestInstructionRowName"
                Layout.fillWidth: true
                text: root.name
                font: Theme.scaled.font(15, root.current ? Font.Bold : Font.Medium)
                color: root.current ? Theme.accent : Theme.ink
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            AppText {
                objectName: "writtenTestInstructionRowDescription"
                Layout.fillWidth: true
                text: root.description
                textStyle: AppTextStyle.BodySmall
                color: Theme.mutedText
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
            }
        }

        WrittenTestInstructionIconButton {
            objectName: "writtenTestInstructionEdit"
            iconName: "edit"
            //% "Edit Instruction"
            tooltip: qsTrId("written_test_instruction_edit_title")
            onClicked: root.editRequested()
        }

        WrittenTestInstructionIconButton {
            objectName: "writtenTestInstructionDelete"
            iconName: "delete_outline"
            iconColor: Theme.danger
            tooltip: qsTrId("written_test_instruction_delete")
            onClicked: root.deleteRequested()
        }
    }
}
