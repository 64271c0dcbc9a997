import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// One choice of a dialog's list: a title, an optional line under it, and, when `selected`,
// a check mark on a light accent background.
T.AbstractButton {
    id: root

    property string title
    property string subtitle
    property bool selected: false

    implicitWidth: content.implicitWidth + leftPadding + rightPadding
    implicitHeight: Math.max(48, content.implicitHeight + topPadding + bottomPadding)
    leftPadding: 16
    rightPadding: 16
    topPadding: 12
    bottomPadding: 12
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.name: title
    Accessible.checkable: true
    Accessible.checked: selected

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 8
            visible: root.selected
            color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.08)
        }

        Rectangle {
            anchors.fill: parent
            radius: 8
            color: Theme.ink
            opacity: root.down ? 0.08 : root.hovered ? 0.04 : 0
        }

        // Inside the row: lists clip what lies outside their rows.
        FocusRing {
            anchors.margins: 2
            shown: root.visualFocus
            controlRadius: 6
        }
    }

    contentItem: RowLayout {
        id: content

        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                objectName: "choiceRowTitle"
                Layout.fillWidth: true
                text: root.title
                font: Theme.scaled.font(15, root.selected ? Font.DemiBold : Font.Normal)
                color: root.selected ? Theme.accent : Theme.ink
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }

            Text {
                objectName: "choiceRowSubtitle"
                Layout.fillWidth: true
                visible: root.subtitle.length > 0
                text: root.subtitle
                font: Theme.scaled.font(13)
                color: Theme.mutedText
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
        }

        AppIcon {
            objectName: "choiceRowCheck"
            visible: root.selected
            name: "check"
            size: 20
            color: Theme.accent
        }
    }
}
