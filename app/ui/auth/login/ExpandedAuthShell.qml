import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The frame of the sign-in pages in medium and expanded windows: the brand, a large title,
// an optional subtitle and the content, in a centred column at most 520 wide that scrolls
// when the window is short.
Rectangle {
    id: root

    property string title
    property string subtitle
    default property alias content: body.data
    readonly property real sideMargin: AppLayout.size === AppLayoutSize.Expanded ? 64 : 40

    color: Theme.pageBackground

    Flickable {
        id: scroller

        objectName: "authShellScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 2 * 44)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ScrollBar.vertical: ScrollBar {
        }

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
                font: Theme.font(30 * Theme.fontScale, Font.Bold)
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
