import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// A prompt in the answer-prompt list: a check mark and the accent when current. As a card
// (the page form) its edit and delete sit in a menu, otherwise beside it as buttons.
T.AbstractButton {
    id: root

    property string name
    property string description
    property bool current: false
    property string idleIconName: "description"
    property bool editable: true
    property bool card: false
    property bool showsDivider: false

    signal editRequested()
    signal deleteRequested()

    implicitHeight: content.implicitHeight + 24
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: name

    background: Rectangle {
        radius: root.card ? 12 : 0
        color: root.current ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.08)
                            : root.hovered ? Theme.tileFill : Theme.surface
        border.width: root.card ? 1 : 0
        border.color: root.current ? Theme.accent : Theme.line

        FocusRing {
            anchors.margins: 1
            shown: root.visualFocus
            controlRadius: parent.radius
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            visible: root.showsDivider
            color: Theme.line
        }
    }

    contentItem: RowLayout {
        id: content

        spacing: 12

        AppIcon {
            objectName: "answerPromptRowIcon"
            Layout.leftMargin: 12
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 2
            name: root.current ? "check_circle" : root.idleIconName
            color: root.current ? Theme.accent : Theme.mutedText
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                objectName: "answerPromptRowName"
                Layout.fillWidth: true
                text: root.name
                font: Theme.scaled.font(15, root.current ? Font.Bold : Font.Medium)
                color: root.current ? Theme.accent : Theme.ink
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
            Text {
                Layout.fillWidth: true
                visible: root.description.length > 0
                text: root.description
                font: Theme.scaled.font(13)
                color: Theme.mutedText
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
                textFormat: Text.PlainText
            }
        }

        PromptIconButton {
            objectName: "answerPromptEdit"
            visible: root.editable && !root.card
            iconName: "edit"
            //% "Edit answer prompt"
            toolTip: qsTrId("interview_prompt_edit")
            onClicked: root.editRequested()
        }
        PromptIconButton {
            objectName: "answerPromptDelete"
            Layout.rightMargin: 4
            visible: root.editable && !root.card
            iconName: "delete_outline"
            iconColor: Theme.danger
            //% "Delete"
            toolTip: qsTrId("interview_prompt_delete")
            onClicked: root.deleteRequested()
        }
        PromptIconButton {
            id: menuButton

            objectName: "answerPromptMenu"
            Layout.rightMargin: 4
            visible: root.editable && root.card
            iconName: "more_vert"
            onClicked: menu.open()

            Menu {
                id: menu

                y: menuButton.height

                MenuItem {
                    objectName: "answerPromptMenuEdit"
                    text: qsTrId("interview_prompt_edit")
                    onTriggered: root.editRequested()
                }
                MenuItem {
                    objectName: "answerPromptMenuDelete"
                    text: qsTrId("interview_prompt_delete")
                    onTriggered: root.deleteRequested()
                }
            }
        }
    }
}
