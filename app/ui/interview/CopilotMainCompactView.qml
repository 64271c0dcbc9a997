import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The copilot page in compact and medium windows: the feature card and, off the desktop, the
// download panel in its own card.
Flickable {
    id: root

    property bool showsDownloadPanel: false

    signal interviewTapped()
    signal downloadTapped()

    objectName: "copilotMainCompactView"
    contentHeight: column.implicitHeight + 32
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollBar.vertical: AppScrollBar {}

    ColumnLayout {
        id: column

        width: Math.min(root.width - 32, AppLayout.compactContentMaxWidth)
        x: (root.width - width) / 2
        y: 16
        spacing: 16

        CopilotFeatureEntry {
            Layout.fillWidth: true
            onClicked: root.interviewTapped()
        }

        CopilotClientDownloadPanel {
            visible: root.showsDownloadPanel
            Layout.fillWidth: true
            onDownloadTapped: root.downloadTapped()
        }
    }
}
