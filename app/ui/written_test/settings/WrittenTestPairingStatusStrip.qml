import QtQuick
import QtQuick.Layouts
import Vantoro

// How the pairing stands: an icon and a text in the status's tone on a lightly tinted strip,
// announced whenever it changes.
Rectangle {
    id: root

    property string iconName
    property string text
    property int tone: AppBadgeTone.Neutral
    readonly property color toneColor: Theme.badgeContent(tone)

    objectName: "writtenTestPairingStatus"
    implicitHeight: row.implicitHeight + 20
    radius: 10
    color: Qt.rgba(toneColor.r, toneColor.g, toneColor.b, 0.06)
    border.width: 1
    border.color: Qt.rgba(toneColor.r, toneColor.g, toneColor.b, 0.3)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    RowLayout {
        id: row

        x: 12
        y: 10
        width: root.width - 24
        spacing: 8

        AppIcon {
            Layout.alignment: Qt.AlignTop
            name: root.iconName
            size: 18
            color: root.toneColor
        }

        AppText {
            objectName: "writtenTestPairingStatusText"
            Layout.fillWidth: true
            text: root.text
            textStyle: AppTextStyle.BodySmall
            color: root.toneColor
            wrapMode: Text.Wrap
        }
    }
}
