import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// A row of the questions drawer: its number in a circle and the question in two lines at most.
T.ItemDelegate {
    id: root

    required property int index
    required property string modelData
    property bool current: false

    objectName: "questionsDrawerRow"
    implicitHeight: Math.max(56, row.implicitHeight + 20)
    focusPolicy: Qt.StrongFocus
    font: Theme.scaled.font(15, current ? Font.DemiBold : Font.Normal)
    leftPadding: 20
    rightPadding: 16
    Accessible.name: modelData

    background: Rectangle {
        color: root.current ? Theme.tileFill : (root.hovered ? Qt.rgba(0, 0, 0, 0.03) : Theme.surface)

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.line
        }

        FocusRing {
            shown: root.visualFocus
            anchors.margins: 2
        }
    }

    contentItem: RowLayout {
        id: row

        spacing: 12

        Rectangle {
            implicitWidth: 28
            implicitHeight: 28
            radius: 14
            color: root.current ? Theme.accent : "transparent"
            border.color: root.current ? Theme.accent : Theme.strongLine

            Text {
                anchors.centerIn: parent
                text: root.index + 1
                font: Theme.scaled.font(13, Font.DemiBold)
                color: root.current ? "white" : Theme.mutedText
            }
        }

        Text {
            Layout.fillWidth: true
            text: root.modelData
            font: root.font
            color: root.current ? Theme.accent : Theme.ink
            maximumLineCount: 2
            elide: Text.ElideRight
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
}
