import QtQuick
import QtQuick.Layouts
import Vantoro

// Stands where the partial resume will appear: a note and grey bars in the shape of a resume.
AppCard {
    id: root

    objectName: "resume-import-preview-placeholder"
    radius: 12

    component Bar: Rectangle {
        property real share: 1

        Layout.preferredWidth: parent.width * share
        implicitHeight: 10
        radius: 5
        color: Theme.line
    }

    ColumnLayout {
        width: root.availableWidth
        spacing: 10

        RowLayout {
            spacing: 8

            AppIcon {
                name: "description"
                size: 20
                color: Theme.hint
            }

            AppText {
                objectName: "resume-import-preview-placeholder-text"
                //% "Resume preview will appear here"
                text: qsTrId("resume_import_preview_placeholder")
                color: Theme.hint
            }
        }

        Bar {
            share: 0.4
            implicitHeight: 16
            Layout.topMargin: 8
        }
        Bar {}
        Bar {
            share: 0.7
        }

        Repeater {
            model: [3, 4, 3]

            ColumnLayout {
                required property int modelData

                Layout.fillWidth: true
                Layout.topMargin: 12
                spacing: 8

                Bar {
                    share: 0.3
                    implicitHeight: 14
                }

                Repeater {
                    model: parent.modelData

                    Bar {
                        required property int index

                        share: index === 0 ? 0.9 : 1 - index * 0.12
                    }
                }
            }
        }
    }
}
