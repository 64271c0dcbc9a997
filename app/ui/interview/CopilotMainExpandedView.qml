import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The copilot page in expanded windows: the page header over the feature entry and, off the
// desktop, the download panel below a line, held to 1280 logical pixels.
Flickable {
    id: root

    property bool showsDownloadPanel: false

    signal interviewTapped()
    signal downloadTapped()

    objectName: "copilotMainExpandedView"
    contentHeight: content.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollBar.vertical: AppScrollBar {}

    ConstrainedContent {
        id: content

        width: root.width
        maximumWidth: 1280

        ColumnLayout {
            width: content.contentWidth
            spacing: 24

            ScreenHeader {
                Layout.fillWidth: true
                //% "Copilot"
                title: qsTrId("copilot_page_title")
                subtitle: qsTrId("copilot_feature_description")
            }

            AppCard {
                Layout.fillWidth: true
                radius: 16
                borderColor: Theme.strongLine
                padding: 8

                ColumnLayout {
                    width: parent.width
                    spacing: 8

                    CopilotFeatureEntry {
                        Layout.fillWidth: true
                        framed: false
                        onClicked: root.interviewTapped()
                    }

                    Rectangle {
                        objectName: "copilotDownloadDivider"
                        visible: root.showsDownloadPanel
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: Theme.line
                    }

                    CopilotClientDownloadPanel {
                        visible: root.showsDownloadPanel
                        Layout.fillWidth: true
                        framed: false
                        outerMargin: 16
                        onDownloadTapped: root.downloadTapped()
                    }
                }
            }
        }
    }
}
