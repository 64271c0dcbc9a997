import QtQuick
import QtQuick.Shapes
import QtQuick.Templates as T
import Vantoro

// The full-width button with a dashed rounded border that adds a custom section.
T.AbstractButton {
    id: root

    readonly property real radius: 16

    implicitHeight: 56
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    //% "Add custom section"
    text: qsTrId("resume_view_add_custom_section")
    Accessible.role: Accessible.Button
    Accessible.name: text

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: root.radius
            color: Theme.ink
            opacity: root.down ? 0.06 : root.hovered ? 0.03 : 0
        }

        Shape {
            id: border

            anchors.fill: parent

            ShapePath {
                id: outline

                readonly property real r: root.radius

                strokeColor: Theme.strongLine
                strokeWidth: 1.5
                strokeStyle: ShapePath.DashLine
                dashPattern: [4, 3]
                fillColor: "transparent"
                startX: r + 0.5
                startY: 0.5

                PathLine { x: border.width - 0.5 - outline.r; y: 0.5 }
                PathArc { x: border.width - 0.5; y: 0.5 + outline.r; radiusX: outline.r; radiusY: outline.r }
                PathLine { x: border.width - 0.5; y: border.height - 0.5 - outline.r }
                PathArc { x: border.width - 0.5 - outline.r; y: border.height - 0.5; radiusX: outline.r; radiusY: outline.r }
                PathLine { x: 0.5 + outline.r; y: border.height - 0.5 }
                PathArc { x: 0.5; y: border.height - 0.5 - outline.r; radiusX: outline.r; radiusY: outline.r }
                PathLine { x: 0.5; y: 0.5 + outline.r }
                PathArc { x: 0.5 + outline.r; y: 0.5; radiusX: outline.r; radiusY: outline.r }
            }
        }

        FocusRing {
            shown: root.visualFocus
            controlRadius: root.radius
        }
    }

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 8

            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "add_circle"
                size: 20
                color: Theme.mutedText
            }

            Text {
                objectName: "resumeAddCustomSectionLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                font: Theme.scaled.font(15, Font.Medium)
                color: Theme.mutedText
                textFormat: Text.PlainText
            }
        }
    }
}
