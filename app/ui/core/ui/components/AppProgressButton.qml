import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// A standard button for work that takes a while: while `busy` it ignores taps and a spinner
// takes its icon's place, and it is at least as wide as the widest of `fitLabels`, so
// neither the label nor the size changes under the pointer while it works or afterwards.
T.Button {
    id: root

    property int variant: AppButtonVariant.Primary
    property string iconName
    property bool busy: false
    property var fitLabels: []
    readonly property color labelColor: Theme.buttonLabel(variant)

    enabled: !busy
    opacity: enabled ? 1 : 0.45
    focusPolicy: Qt.StrongFocus
    leftPadding: 16
    rightPadding: 16
    topPadding: 12
    bottomPadding: 12
    implicitWidth: Math.max(implicitContentWidth, 18 + content.spacing + widestLabel) + leftPadding + rightPadding
    implicitHeight: Math.max(48, implicitContentHeight + topPadding + bottomPadding)
    font: Theme.scaled.font(16, Font.Medium)
    Accessible.role: Accessible.Button
    Accessible.name: text

    readonly property real widestLabel: {
        // Measured again once the metrics have the new font.
        metrics.height;
        return Math.max(0, ...root.fitLabels.map(label => metrics.advanceWidth(label)));
    }

    FontMetrics {
        id: metrics

        font: root.font
    }

    contentItem: Item {
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight

        RowLayout {
            id: content

            anchors.centerIn: parent
            spacing: 8

            Item {
                implicitWidth: 18
                implicitHeight: 18

                AppIcon {
                    objectName: "progressButtonIcon"
                    visible: !root.busy
                    name: root.iconName
                    size: 18
                    color: root.labelColor
                }
                Spinner {
                    objectName: "progressButtonSpinner"
                    anchors.fill: parent
                    visible: root.busy
                    color: root.labelColor
                }
            }
            Text {
                objectName: "progressButtonLabel"
                text: root.text
                font: root.font
                color: root.labelColor
                textFormat: Text.PlainText
            }
        }
    }

    background: Rectangle {
        radius: 8
        color: Theme.buttonFill(root.variant)
        border.width: root.variant === AppButtonVariant.Secondary ? 1 : 0
        border.color: Theme.buttonBorder(root.variant)

        FlatButtonBackground {
            anchors.fill: parent
            host: root
            color: root.labelColor
        }
    }
}
