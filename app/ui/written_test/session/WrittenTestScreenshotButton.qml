import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Vantoro

// The session's floating button that asks the desktop for a screenshot; while one is awaited
// it turns into a spinner.
T.AbstractButton {
    id: root

    property bool waiting: false

    implicitWidth: 50
    implicitHeight: 50
    focusPolicy: Qt.StrongFocus
    Accessible.name: waiting
                     //% "Waiting for a screenshot from the computer…"
                     ? qsTrId("written_test_session_waiting_screenshot")
                     //% "Screenshot"
                     : qsTrId("written_test_session_screenshot")
    ToolTip.visible: hovered
    ToolTip.text: Accessible.name
    ToolTip.delay: 500

    contentItem: Item {
        Spinner {
            objectName: "written-test-screenshot-waiting"
            anchors.centerIn: parent
            width: 22
            height: 22
            visible: root.waiting
            color: "white"
        }

        AppIcon {
            anchors.centerIn: parent
            visible: !root.waiting
            name: "screenshot"
            size: 24
            color: "white"
        }
    }

    background: Item {
        SoftShadow {
            anchors.fill: parent
            cornerRadius: 14
            blur: 14
            offsetY: 4
        }

        Rectangle {
            anchors.fill: parent
            radius: 14
            color: Theme.ink
            opacity: root.enabled || root.waiting ? 1 : 0.45
        }

        FocusRing {
            shown: root.visualFocus
            controlRadius: 14
        }
    }
}
