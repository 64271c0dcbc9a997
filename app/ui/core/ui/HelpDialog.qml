import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// A short explanation opened from a help icon; a tap outside dismisses it.
T.Popup {
    id: root

    property string title
    property string text
    property string iconName: "help_outline"
    property color iconColor: buttonColor
    readonly property color buttonColor: "#2563EB"
    //% "Got it"
    property string buttonText: qsTrId("core_got_it")

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 80 : 400, 400)
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    padding: 24
    bottomPadding: 12

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.54)
    }

    background: Rectangle {
        radius: 12
        color: Theme.surface
    }

    contentItem: ColumnLayout {
        spacing: 16

        RowLayout {
            spacing: 8

            AppIcon {
                name: root.iconName
                size: 24
                color: root.iconColor
            }

            Text {
                objectName: "helpDialogTitle"
                Layout.fillWidth: true
                text: root.title
                font: Theme.scaled.font(18, Font.DemiBold)
                color: "#1F2937"
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: helpText.implicitHeight + 32
            radius: 10
            color: "#F3F4F6"
            border.width: 1
            border.color: "#E5E7EB"

            Text {
                id: helpText

                objectName: "helpDialogText"
                x: 16
                y: 16
                width: parent.width - 32
                text: root.text
                font: Theme.scaled.font(14)
                color: "#4B5563"
                lineHeight: 1.5
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }

        T.AbstractButton {
            id: button

            objectName: "helpDialogButton"
            Layout.alignment: Qt.AlignRight
            implicitWidth: label.implicitWidth + 24
            implicitHeight: 40
            onClicked: root.close()

            contentItem: Text {
                id: label

                text: root.buttonText
                font: Theme.scaled.font(14, Font.Medium)
                color: root.buttonColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
            }

            background: FlatButtonBackground {
                host: button
                color: root.buttonColor
                hoveredOpacity: 0.06
                pressedOpacity: 0.12
            }
        }
    }
}
