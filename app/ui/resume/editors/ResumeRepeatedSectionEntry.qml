import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// One entry of the dialog's item list: its name and, when there is one, its subtitle; the
// selected entry is drawn inverted.
T.AbstractButton {
    id: root

    property string title
    property string subtitle
    property bool selected: false
    readonly property color textColor: selected ? Theme.surface : Theme.ink

    focusPolicy: Qt.StrongFocus
    padding: 12
    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    Accessible.name: title

    contentItem: ColumnLayout {
        spacing: 4

        Text {
            objectName: "resumeRepeatedEntryTitle"
            Layout.fillWidth: true
            text: root.title
            font: Theme.scaled.font(14, Font.DemiBold)
            color: root.textColor
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }

        Text {
            objectName: "resumeRepeatedEntrySubtitle"
            Layout.fillWidth: true
            visible: root.subtitle.length > 0
            text: root.subtitle
            font: Theme.scaled.font(12)
            color: root.selected ? Qt.rgba(1, 1, 1, 0.75) : Theme.hint
            maximumLineCount: 1
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }

    background: Rectangle {
        radius: 8
        color: root.selected ? Theme.ink : root.down ? Theme.tileFill : root.hovered ? Theme.pageBackground : "transparent"

        FocusRing {
            shown: root.visualFocus
        }
    }
}
