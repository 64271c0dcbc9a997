import QtQuick
import QtQuick.Templates as T
import Vantoro

// One analysis tier as a choice chip; the chosen one is filled with a check mark.
T.AbstractButton {
    id: root

    property bool chosen: false

    implicitWidth: row.implicitWidth + leftPadding + rightPadding
    implicitHeight: 40
    leftPadding: 14
    rightPadding: 14
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: chosen
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        radius: height / 2
        color: root.chosen ? Theme.accentFill : root.hovered ? Theme.tileFill : Theme.surface
        border.width: 1
        border.color: root.chosen ? Theme.accent : Theme.strongLine

        FocusRing {
            shown: root.visualFocus
            controlRadius: height / 2
        }
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 6

            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.chosen
                name: "check"
                size: 16
                color: Theme.accent
            }

            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                font: Theme.scaled.font(14, Font.Medium)
                color: root.chosen ? Theme.accent : Theme.ink
            }
        }
    }
}
