import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// The selected dial code with a drop-down arrow, framed like the phone box beside it.
T.AbstractButton {
    id: root

    property string dialCode

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 48
    leftPadding: 14
    rightPadding: 8
    focusPolicy: Qt.StrongFocus
    Accessible.name: dialCode

    contentItem: RowLayout {
        spacing: 2

        Text {
            objectName: "countryCodeButtonText"
            text: root.dialCode
            font: Theme.scaled.font(18, Font.Medium)
            color: Theme.ink
            textFormat: Text.PlainText
        }

        AppIcon {
            name: "arrow_drop_down"
            size: 22
            color: Theme.hint
        }
    }

    background: Rectangle {
        radius: 8
        color: Theme.surface
        border.width: root.activeFocus ? 2 : 1
        border.color: root.activeFocus ? Theme.ink : Theme.strongLine

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.ink
            opacity: root.down ? 0.08 : root.hovered ? 0.04 : 0
        }

        FocusRing {
            shown: root.visualFocus
        }
    }
}
