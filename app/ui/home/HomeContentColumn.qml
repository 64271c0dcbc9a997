import QtQuick
import QtQuick.Layouts
import Vantoro

// The home page's one column, top to bottom: the hero, the version notices, a divider, the
// tool list when shown, the download card when shown, and space. The tool list needs no
// second divider of its own: two rules with nothing between them read as one double line.
ColumnLayout {
    id: root

    property Component hero
    property Component versionNotices
    property Component moreTools
    property bool showsMoreTools
    property Component downloadCard
    property bool showsDownloadCard

    spacing: 0

    Loader {
        Layout.fillWidth: true
        sourceComponent: root.hero
    }

    Loader {
        Layout.fillWidth: true
        sourceComponent: root.versionNotices
    }

    HomeDivider {
        Layout.fillWidth: true
    }

    Loader {
        objectName: "homeMoreToolsLoader"
        active: root.showsMoreTools
        visible: active
        Layout.fillWidth: true
        sourceComponent: root.moreTools
    }

    Loader {
        objectName: "homeDownloadCardLoader"
        active: root.showsDownloadCard
        visible: active
        Layout.fillWidth: true
        Layout.topMargin: 16
        sourceComponent: root.downloadCard
    }

    Item {
        implicitHeight: 32
    }
}
