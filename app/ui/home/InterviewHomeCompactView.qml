import QtQuick
import QtQuick.Controls
import Vantoro

// The home column in compact and medium windows: 16 logical pixels from every edge, and no
// wider than compact content may grow.
Flickable {
    id: root

    property alias hero: column.hero
    property alias versionNotices: column.versionNotices
    property alias moreTools: column.moreTools
    property alias showsMoreTools: column.showsMoreTools
    property alias downloadCard: column.downloadCard
    property alias showsDownloadCard: column.showsDownloadCard

    objectName: "interviewHomeCompactView"
    contentHeight: column.implicitHeight + 32
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollBar.vertical: AppScrollBar {}

    HomeContentColumn {
        id: column

        width: Math.min(root.width - 32, AppLayout.compactContentMaxWidth)
        x: (root.width - width) / 2
        y: 16
    }
}
