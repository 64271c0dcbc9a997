import QtQuick
import QtQuick.Templates as T
import Vantoro

// One section in the expanded layout's navigator: its icon and title on one line.
T.AbstractButton {
    id: root

    property string iconName

    implicitHeight: 40
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: text

    background: FlatButtonBackground {
        host: root
    }

    contentItem: Row {
        leftPadding: 10
        rightPadding: 10
        spacing: 10

        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.iconName
            size: 18
            color: Theme.mutedText
        }

        Text {
            objectName: "resumeNavigatorText"
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - 20 - 28
            text: root.text
            font: Theme.scaled.font(14, Font.Medium)
            color: Theme.ink
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
        }
    }
}
