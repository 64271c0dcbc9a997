import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// A switch row of the session's settings sheet: a tap anywhere asks for the other value.
T.AbstractButton {
    id: root

    property string iconName
    property color accent: Theme.accent

    signal toggleRequested()

    implicitHeight: Math.max(48, content.implicitHeight + 16)
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.CheckBox
    Accessible.checked: checked
    Accessible.name: text
    onClicked: root.toggleRequested()

    background: FlatButtonBackground {
        host: root
    }

    contentItem: RowLayout {
        id: content

        spacing: 12

        AppIcon {
            Layout.leftMargin: 4
            name: root.iconName
            color: root.checked ? root.accent : Theme.hint
        }
        Text {
            Layout.fillWidth: true
            text: root.text
            font: Theme.scaled.font(15, Font.Medium)
            color: Theme.ink
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        AppSwitch {
            Layout.rightMargin: 4
            checked: root.checked
            focusPolicy: Qt.NoFocus

            // The row takes every tap, so the switch only shows the value.
            MouseArea {
                anchors.fill: parent
                onClicked: root.toggleRequested()
            }
        }
    }
}
