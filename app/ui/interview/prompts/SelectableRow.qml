import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// A row of a choice list: title, optional second line, and when selected a check mark on a
// light accent background.
T.AbstractButton {
    id: root

    property string title
    property string subtitle
    property bool selected: false
    property bool showsDivider: false

    implicitHeight: content.implicitHeight + 24
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: title

    background: Rectangle {
        color: root.selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.08)
                             : root.hovered ? Theme.tileFill : "transparent"

        FocusRing {
            anchors.margins: 1
            shown: root.visualFocus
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

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            spacing: 2

            Text {
                Layout.fillWidth: true
                text: root.title
                font: Theme.scaled.font(15, root.selected ? Font.DemiBold : Font.Medium)
                color: root.selected ? Theme.accent : Theme.ink
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            Text {
                Layout.fillWidth: true
                visible: root.subtitle.length > 0
                text: root.subtitle
                font: Theme.scaled.font(13)
                color: Theme.mutedText
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }

        AppIcon {
            objectName: "selectableRowCheck"
            Layout.rightMargin: 12
            visible: root.selected
            name: "check"
            color: Theme.accent
        }
    }
}
