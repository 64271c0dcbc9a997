import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The frame of the sign-in pages in medium and expanded windows: the brand, a large title,
// an optional subtitle and the content, in a centred column at most 520 wide that scrolls
// when the window is short. A back arrow sits in the top corner while there is a page to
// go back to.
Rectangle {
    id: root

    property string title
    property string subtitle
    property bool showBackButton: false
    default property alias content: body.data

    signal backRequested
    readonly property real sideMargin: AppLayout.size === AppLayoutSize.Expanded ? 64 : 40

    color: Theme.pageBackground

    // First in the tab order, drawn over the scrolled content.
    GlobalAppBar {
        objectName: "authShellBar"
        anchors.left: parent.left
        anchors.right: parent.right
        z: 1
        visible: root.showBackButton
        color: "transparent"
        showBackButton: true
        onBackRequested: root.backRequested()
    }

    Flickable {
        id: scroller

        objectName: "authShellScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 2 * 44)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.vertical: AppScrollBar {}

        ColumnLayout {
            id: column

            width: Math.min(520, scroller.width - 2 * root.sideMargin)
            x: (scroller.width - width) / 2
            y: Math.max(44, (scroller.height - implicitHeight) / 2)
            spacing: 0

            BrandHeader {
                Layout.fillWidth: true
                Layout.bottomMargin: 32
            }

            AppText {
                objectName: "authShellTitle"
                Layout.fillWidth: true
                font: Theme.scaled.font(30, Font.Bold)
                wrapMode: Text.Wrap
                text: root.title
            }

            AppText {
                objectName: "authShellSubtitle"
                Layout.fillWidth: true
                Layout.topMargin: 8
                visible: root.subtitle.length > 0
                textStyle: AppTextStyle.BodyMedium
                color: Theme.mutedText
                wrapMode: Text.Wrap
                text: root.subtitle
            }

            ColumnLayout {
                id: body

                Layout.fillWidth: true
                Layout.topMargin: 28
            }
        }
    }
}
