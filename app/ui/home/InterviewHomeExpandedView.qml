import QtQuick
import QtQuick.Controls
import Vantoro

// The home column in expanded windows, held to 720 logical pixels at the top centre.
Flickable {
    id: root

    property alias hero: column.hero
    property alias versionNotices: column.versionNotices
    property alias moreTools: column.moreTools
    property alias showsMoreTools: column.showsMoreTools
    property alias downloadCard: column.downloadCard
    property alias showsDownloadCard: column.showsDownloadCard

    objectName: "interviewHomeExpandedView"
    contentHeight: content.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollBar.vertical: AppScrollBar {}

    ConstrainedContent {
        id: content

        width: root.width
        maximumWidth: 720

        HomeContentColumn {
            id: column

            width: content.contentWidth
        }
    }
}
