import QtQuick
import QtQuick.Layouts
import Vantoro

// A list section of the expanded document, left out when it has no entries: per entry the
// title, its subtitle, chips for duration and location, and the description; rules between.
ResumeExpandedBlock {
    id: root

    property var entries: []

    visible: entries.length > 0

    Column {
        width: parent.width
        spacing: 16

        Repeater {
            model: root.entries

            Column {
                id: item

                required property var modelData
                required property int index

                objectName: "resumeExpandedEntry_" + root.sectionId + "_" + index
                width: parent.width
                spacing: 16

                RowLayout {
                    width: parent.width
                    spacing: 16

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        spacing: 4

                        Text {
                            objectName: "resumeEntryTitle"
                            Layout.fillWidth: true
                            text: item.modelData.expandedTitle
                            font: Theme.scaled.font(16, Font.Bold)
                            color: Theme.ink
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                        }

                        Text {
                            objectName: "resumeEntrySubtitle"
                            Layout.fillWidth: true
                            visible: text.length > 0
                            text: item.modelData.subtitle
                            font: Theme.scaled.font(14)
                            color: Theme.mutedText
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                        }
                    }

                    Flow {
                        Layout.alignment: Qt.AlignTop
                        Layout.maximumWidth: parent.width / 2
                        Layout.preferredWidth: Math.min((durationChip.visible ? durationChip.implicitWidth : 0)
                                                        + (locationChip.visible ? locationChip.implicitWidth : 0)
                                                        + (durationChip.visible && locationChip.visible ? spacing : 0),
                                                        parent.width / 2)
                        layoutDirection: Qt.RightToLeft
                        spacing: 8

                        ResumeChip {
                            id: locationChip

                            objectName: "resumeLocationChip"
                            visible: text.length > 0
                            iconName: "location_on"
                            text: item.modelData.location
                        }

                        ResumeChip {
                            id: durationChip

                            objectName: "resumeDurationChip"
                            visible: text.length > 0
                            iconName: "calendar_today"
                            text: item.modelData.duration
                        }
                    }
                }

                Text {
                    objectName: "resumeEntryDescription"
                    width: parent.width
                    visible: text.length > 0
                    text: item.modelData.description
                    font: Theme.scaled.font(14)
                    color: Theme.ink
                    lineHeight: 1.4
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }

                Rectangle {
                    width: parent.width
                    height: 1
                    visible: item.index < root.entries.length - 1
                    color: Theme.line
                }
            }
        }
    }
}
