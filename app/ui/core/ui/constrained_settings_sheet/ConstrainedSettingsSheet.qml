import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// The in-session settings panel: docked at the bottom of compact and medium windows,
// floating in the middle of expanded ones.
T.Popup {
    id: root

    property string title
    property string iconName: "settings"
    property color accentColor: Theme.accent
    property real maximumWidth: 640
    default property alias rows: rowColumn.data
    property Component footer: null
    readonly property real windowWidth: parent ? parent.width : NaN
    readonly property real windowHeight: parent ? parent.height : NaN
    readonly property settingsSheetGeometry geometry: KitRules.settingsSheet(windowWidth, windowHeight)
    readonly property real panelMaximumWidth: geometry.floating
        ? Math.min(maximumWidth, windowWidth - 2 * geometry.sideMargin) : Math.min(maximumWidth, windowWidth)

    parent: T.Overlay.overlay
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    padding: 0
    width: panelMaximumWidth
    height: Math.min(geometry.maximumHeight, panel.implicitHeight)
    x: (windowWidth - width) / 2
    y: geometry.floating ? (windowHeight - height) / 2 : windowHeight - height

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.54)
    }

    background: Item {
        SoftShadow {
            anchors.fill: parent
            cornerRadius: 16
            blur: 18
            offsetY: -4
            color: Qt.rgba(0, 0, 0, 0.125)
        }

        Rectangle {
            anchors.fill: parent
            radius: 16
            color: Theme.surface
        }

        // Docked panels keep square bottom corners.
        Rectangle {
            visible: !root.geometry.floating
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 16
            color: Theme.surface
        }
    }

    contentItem: ColumnLayout {
        id: panel

        spacing: 0

        Rectangle {
            objectName: "settingsSheetHandle"
            visible: !root.geometry.floating
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            Layout.bottomMargin: 8
            implicitWidth: 40
            implicitHeight: 4
            radius: 2
            color: Theme.strongLine
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 12
            Layout.topMargin: root.geometry.floating ? 12 : 0
            Layout.bottomMargin: 12
            spacing: 12

            IconTile {
                implicitWidth: 36
                implicitHeight: 36
                iconName: root.iconName
                iconColor: root.accentColor
            }

            Text {
                objectName: "settingsSheetTitle"
                Layout.fillWidth: true
                text: root.title
                font: Theme.scaled.font(18, Font.DemiBold)
                color: Theme.ink
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }

            CloseIconButton {
                objectName: "settingsSheetClose"
                onClicked: root.close()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.line
        }

        Flickable {
            objectName: "settingsSheetBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: rowColumn.implicitHeight + 36
            contentHeight: implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ScrollBar.vertical: AppScrollBar {}

            // Rows take the panel's width with `Layout.fillWidth`.
            ColumnLayout {
                id: rowColumn

                x: 20
                y: 16
                width: parent.width - 40
                spacing: 0
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            visible: root.footer !== null
            color: Theme.line
        }

        Loader {
            objectName: "settingsSheetFooter"
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.topMargin: 12
            Layout.bottomMargin: 16
            active: root.footer !== null
            visible: active
            sourceComponent: root.footer
        }
    }
}
