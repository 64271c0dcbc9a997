import QtQuick
import QtQuick.Layouts
import Vantoro

// One source of the audio check: its label and status chip, a live level meter and a hint.
ColumnLayout {
    id: root

    required property string label
    required property bool systemRow
    required property bool permissionsChecked
    required property bool permissionGranted
    required property bool devicePresent
    required property bool isListening
    required property bool soundDetected
    required property real level
    readonly property var row: AudioPreflightRules.row(systemRow, permissionsChecked, permissionGranted,
                                                       devicePresent, isListening, soundDetected)

    spacing: Theme.spacingSm

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.spacingMd

        AppText {
            Layout.fillWidth: true
            text: root.label
            font: Theme.scaled.font(15, Font.Medium)
        }

        Rectangle {
            objectName: root.objectName + "Chip"
            implicitWidth: Math.max(76, chipText.implicitWidth + 20)
            implicitHeight: chipText.implicitHeight + 8
            radius: height / 2
            color: root.row.chipBackground
            border.width: root.row.chipBorder.a > 0 ? 1 : 0
            border.color: root.row.chipBorder

            AppText {
                id: chipText

                objectName: root.objectName + "ChipText"
                anchors.centerIn: parent
                text: root.row.chipText
                color: root.row.chipTextColor
                font: Theme.scaled.font(12, Font.Medium)
            }
        }
    }

    Item {
        id: meter

        readonly property bool active: root.permissionGranted
        property real shown: AudioPreflightRules.meter(root.level, active, width).value
        readonly property var geometry: AudioPreflightRules.meter(shown, active, width)

        objectName: root.objectName + "Meter"
        Layout.fillWidth: true
        implicitHeight: 12

        Behavior on shown {
            NumberAnimation {
                duration: 120
                easing.type: Easing.Bezier
                easing.bezierCurve: [0.22, 1.0, 0.36, 1.0, 1.0, 1.0]
            }
        }

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 8
            radius: 4
            color: Theme.line
            opacity: meter.active ? 1 : 0.5
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: meter.geometry.fillWidth
            height: 8
            radius: 4
            color: meter.active ? Theme.accent : Theme.mutedText
            opacity: meter.active ? 1 : 0.4
        }
        Rectangle {
            x: meter.geometry.markerX
            width: 2
            height: 12
            radius: 1
            color: meter.active ? Theme.ink : Theme.mutedText
            opacity: meter.active ? 1 : 0.4
        }
    }

    AppText {
        objectName: root.objectName + "Hint"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: root.row.hint
        color: Theme.mutedText
        font: Theme.scaled.font(13)
    }
}
