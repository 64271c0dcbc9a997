import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// Draws a window's toasts and top banner above every page and dialog. Place it anywhere
// in the window; what it draws moves to the window's overlay surface.
Item {
    id: host

    required property FlashNotificationManager manager
    readonly property Item overlayLayer: T.Overlay.overlay

    // A press outside the banner dismisses it. Only while a banner shows, and beneath the dialogs:
    // the overlay takes a press on any item of its own that handles pointers, even through a
    // disabled handler, as a press outside an open dialog and swallows it, so a catcher above
    // the dialogs would eat every press on them. It only watches: the press still reaches what
    // lies under it, such as a page's back arrow.
    Item {
        parent: host.overlayLayer
        anchors.fill: parent
        z: -1
        visible: parent !== null && surface.manager.bannerShown

        PointHandler {
            id: outsidePress

            onActiveChanged: {
                if (!active)
                    return;
                const inside = banner.mapFromItem(surface, outsidePress.point.position);
                if (!banner.contains(inside))
                    surface.manager.dismissBanner();
            }
        }
    }

    Item {
        id: surface

        readonly property FlashNotificationManager manager: host.manager

        parent: host.overlayLayer
        visible: parent !== null
        anchors.fill: parent
        z: 1000
        // Only a frame for what it draws, so never the item under the pointer: the overlay hands
        // a wheel turned over an open dialog to the dialog only when the topmost item there
        // belongs to it, and would drop every wheel over every dialog for this layer.
        containmentMask: Item {}

        Column {
            id: toastColumn

            anchors.horizontalCenter: parent.horizontalCenter
            // Low in the window, where pages keep little, clear of a bottom navigation.
            anchors.bottom: messageBar.visible ? messageBar.top : parent.bottom
            anchors.bottomMargin: messageBar.visible ? 12 : messageBar.anchors.bottomMargin + 16
            spacing: 8

            Repeater {
                model: surface.manager.toasts

                Rectangle {
                    id: toast

                    required property string message
                    required property bool isError

                    objectName: "toast"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: toastText.width + 40
                    height: toastText.implicitHeight + 24
                    radius: 10
                    color: Theme.surface
                    border.width: 1
                    border.color: Theme.line

                    SoftShadow {
                        anchors.fill: parent
                        z: -1
                        cornerRadius: 10
                        blur: 16
                        offsetY: 6
                        color: Qt.rgba(0, 0, 0, 0.1)
                    }

                    AppText {
                        id: toastText

                        objectName: "toastText"
                        anchors.centerIn: parent
                        // The natural width of the text, wrapped only where the window is narrower.
                        width: Math.min(implicitWidth, surface.width - 88)
                        textStyle: AppTextStyle.BodyMedium
                        text: toast.message
                        color: toast.isError ? Theme.toastError : Theme.ink
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                    }
                }
            }
        }

        Rectangle {
            id: messageBar

            objectName: "messageBar"
            visible: surface.manager.messageBarText !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            // Clear of a bottom navigation where the window has one.
            anchors.bottomMargin: AppLayout.usesSidebarShell ? 24 : 64
            width: Math.min(parent.width - 32, 560)
            height: messageBarText.implicitHeight + 28
            radius: 8
            color: Theme.ink

            AppText {
                id: messageBarText

                objectName: "messageBarText"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                textStyle: AppTextStyle.BodyMedium
                text: surface.manager.messageBarText
                color: Theme.surface
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            TapHandler {
                onTapped: surface.manager.dismissMessageBar()
            }
        }

        Rectangle {
            id: banner

            // Below a narrow page's app bar, whose back arrow and actions stay usable.
            readonly property real restingY: AppLayout.usesExpandedContent ? 12 : 56 + 8

            objectName: "topBanner"
            visible: surface.manager.bannerShown
            x: (surface.width - width) / 2
            y: restingY
            width: Math.min(surface.width - 32, 560)
            height: bannerRow.implicitHeight + 28
            radius: 12
            color: Theme.surface
            border.width: 1
            border.color: Theme.line

            SoftShadow {
                anchors.fill: parent
                z: -1
                cornerRadius: 12
                blur: 20
                offsetY: 8
                color: Qt.rgba(0, 0, 0, 0.12)
            }

            Rectangle {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.margins: 1
                width: 4
                radius: 2
                color: Theme.toastError
            }

            RowLayout {
                id: bannerRow

                anchors.fill: parent
                anchors.leftMargin: 18
                anchors.rightMargin: 16
                anchors.topMargin: 14
                anchors.bottomMargin: 14
                spacing: 12

                AppIcon {
                    Layout.alignment: Qt.AlignTop
                    name: "tips_and_updates"
                    size: 24
                    color: Theme.toastError
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    Text {
                        objectName: "topBannerTitle"
                        Layout.fillWidth: true
                        text: surface.manager.bannerTitle
                        font: Theme.scaled.font(16, Font.DemiBold)
                        color: Theme.ink
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                    }

                    Text {
                        objectName: "topBannerMessage"
                        Layout.fillWidth: true
                        text: surface.manager.bannerMessage
                        font: Theme.scaled.font(14)
                        color: Theme.mutedText
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                    }
                }
            }

            TapHandler {
                onTapped: surface.manager.tapBanner()
            }

            // A swipe in any direction past a short distance dismisses the banner.
            DragHandler {
                id: swipe

                onActiveChanged: {
                    if (active)
                        return;
                    if (Math.hypot(banner.x - (surface.width - banner.width) / 2, banner.y - banner.restingY) > 48)
                        surface.manager.dismissBanner();
                    banner.x = Qt.binding(() => (surface.width - banner.width) / 2);
                    banner.y = banner.restingY;
                }
            }
        }
    }
}
