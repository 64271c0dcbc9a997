import QtQuick
import QtQuick.Layouts
import Vantoro

// One experience, education or project entry as a card of the compact layout. A project shows
// its role as a badge and its location as a line; the others show the subtitle with a location
// chip. The duration pill is there even when empty.
ResumeTappableCard {
    id: root

    required property var entry
    property bool isProject: false

    Accessible.name: entry.title

    ColumnLayout {
        width: parent.width
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Text {
                objectName: "resumeEntryTitle"
                Layout.fillWidth: true
                text: root.entry.title
                font: Theme.scaled.font(16, Font.Bold)
                color: Theme.ink
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }

            Rectangle {
                objectName: "resumeDurationPill"
                Layout.alignment: Qt.AlignTop
                implicitWidth: Math.max(duration.implicitWidth + 16, 24)
                implicitHeight: Math.max(duration.implicitHeight + 6, 20)
                radius: height / 2
                color: Theme.tileFill

                Text {
                    id: duration

                    objectName: "resumeDurationText"
                    anchors.centerIn: parent
                    text: root.entry.duration
                    font: Theme.scaled.font(12)
                    color: Theme.mutedText
                    textFormat: Text.PlainText
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            visible: !root.isProject
            spacing: 8

            Text {
                objectName: "resumeEntrySubtitle"
                Layout.fillWidth: true
                text: root.entry.subtitle
                font: Theme.scaled.font(14)
                color: Theme.mutedText
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }

            ResumeChip {
                objectName: "resumeLocationChip"
                Layout.alignment: Qt.AlignTop
                visible: root.entry.location.length > 0
                maximumWidth: 200
                iconName: "location_on"
                text: root.entry.location
            }
        }

        Rectangle {
            objectName: "resumeRoleBadge"
            visible: root.isProject && root.entry.subtitle.length > 0
            implicitWidth: Math.min(role.implicitWidth + 16, parent.width)
            implicitHeight: role.implicitHeight + 6
            radius: 6
            color: "transparent"
            border.width: 1
            border.color: Theme.strongLine

            Text {
                id: role

                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 16)
                text: root.entry.subtitle
                font: Theme.scaled.font(12, Font.Medium)
                color: Theme.ink
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
        }

        Text {
            objectName: "resumeProjectLocation"
            Layout.fillWidth: true
            visible: root.isProject && root.entry.location.length > 0
            text: root.entry.location
            font: Theme.scaled.font(13)
            color: Theme.mutedText
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.line
            visible: !root.isProject && root.entry.description.length > 0
        }

        Text {
            objectName: "resumeEntryDescription"
            Layout.fillWidth: true
            visible: root.entry.description.length > 0
            text: root.entry.description
            font: Theme.scaled.font(14)
            color: Theme.ink
            lineHeight: 1.3
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }
}
