import QtQuick
import QtQuick.Templates as T
import Vantoro

// A flat button: its label in its colour, a tint while pressed or hovered.
T.AbstractButton {
    id: root

    property color color: Theme.accent
    property font labelFont: Theme.scaled.font(14, Font.Medium)

    implicitWidth: label.implicitWidth + 24
    implicitHeight: 40
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text

    contentItem: Text {
        id: label

        text: root.text
        font: root.labelFont
        color: root.color
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }

    background: FlatButtonBackground {
        host: root
        color: root.color
        hoveredOpacity: 0.06
        pressedOpacity: 0.12
    }
}
