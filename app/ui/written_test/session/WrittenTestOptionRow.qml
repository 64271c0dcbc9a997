import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// A choice of the settings sheet: icon, label and a round mark, tinted in its colour while on.
T.AbstractButton {
    id: root

    property string iconName
    property color tint: Theme.accent
    property bool on: false

    implicitWidth: row.implicitWidth + 24
    implicitHeight: Math.max(52, row.implicitHeight + 24)
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checked: on

    background: Rectangle {
        radius: 10
        color: root.on ? Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.08) : Theme.surface
        border.width: 1
        border.color: root.on ? root.tint : Theme.line

        FocusRing {
            shown: root.visualFocus
        }
    }

    contentItem: RowLayout {
        id: row

        spacing: 12

        AppIcon {
            name: root.iconName
            color: root.tint
        }

        AppText {
            Layout.fillWidth: true
            text: root.text
            textStyle: AppTextStyle.BodyLarge
            color: root.on ? root.tint : Theme.ink
            elide: Text.ElideRight
        }

        Rectangle {
            objectName: "written-test-option-mark"
            implicitWidth: 22
            implicitHeight: 22
            radius: 11
            color: root.on ? root.tint : "transparent"
            border.width: root.on ? 0 : 2
            border.color: Theme.strongLine

            AppIcon {
                anchors.centerIn: parent
                visible: root.on
                name: "check"
                size: 16
                color: "white"
            }
        }
    }
    leftPadding: 12
    rightPadding: 12
    topPadding: 12
    bottomPadding: 12
}
