import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// The standard button. Disabled (`enabled: false`) or loading, it is drawn faded and
// ignores taps.
Item {
    id: root

    property string text
    property int variant: AppButtonVariant.Primary
    property string iconName
    property bool expand: false
    property bool loading: false
    property bool dense: false
    property font labelFont: Theme.scaled.font(16, Font.Medium)
    readonly property bool interactive: enabled && !loading
    readonly property color labelColor: Theme.buttonLabel(variant)

    signal clicked()

    implicitWidth: control.implicitWidth
    implicitHeight: control.implicitHeight
    Layout.fillWidth: expand
    opacity: interactive ? 1 : 0.45
    Accessible.role: Accessible.Button
    Accessible.name: text

    T.Button {
        id: control

        objectName: "appButtonControl"
        anchors.fill: parent
        enabled: !root.loading
        focusPolicy: Qt.StrongFocus
        leftPadding: 16
        rightPadding: 16
        topPadding: root.dense ? 8 : 12
        bottomPadding: root.dense ? 8 : 12
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        implicitHeight: Math.max(root.dense ? 40 : 48, implicitContentHeight + topPadding + bottomPadding)
        onClicked: root.clicked()

        contentItem: Item {
            implicitWidth: root.loading ? spinner.implicitWidth : content.implicitWidth
            implicitHeight: Math.max(spinner.implicitHeight, content.implicitHeight)

            Spinner {
                id: spinner

                objectName: "appButtonSpinner"
                anchors.centerIn: parent
                visible: root.loading
                color: root.labelColor
            }

            RowLayout {
                id: content

                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width)
                spacing: 8
                visible: !root.loading

                AppIcon {
                    objectName: "appButtonIcon"
                    visible: root.iconName.length > 0
                    name: root.iconName
                    size: 18
                    color: root.labelColor
                }

                Text {
                    objectName: "appButtonLabel"
                    Layout.fillWidth: true
                    text: root.text
                    font: root.labelFont
                    color: root.labelColor
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }

        background: Rectangle {
            radius: 8
            color: Theme.buttonFill(root.variant)
            border.width: root.variant === AppButtonVariant.Secondary ? 1 : 0
            border.color: Theme.buttonBorder(root.variant)

            Behavior on color {
                ColorAnimation { duration: 200 }
            }

            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: root.labelColor
                opacity: control.down ? 0.08 : control.hovered ? 0.04 : 0
            }

            FocusRing {
                shown: control.visualFocus
            }
        }
    }
}
