import QtQuick
import QtQuick.Templates as T
import Vantoro

// Content wider than its place, moved sideways by its bar along the bottom, a wheel turned
// sideways or with Shift held, and a finger. A wheel turned up or down goes on to the view
// around it, which an interactive flickable would take.
Item {
    id: root

    default property alias content: flickable.flickableData
    property alias contentWidth: flickable.contentWidth
    readonly property real contentX: flickable.contentX
    readonly property bool wide: flickable.contentWidth > width + 0.5
    property real barHeight: 10
    property color barColor: Theme.ink

    function scrollTo(x) {
        flickable.contentX = Math.max(0, Math.min(flickable.contentWidth - width, x));
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.wide
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            const sideways = wheel.angleDelta.x !== 0 ? wheel.angleDelta.x
                                                      : wheel.modifiers & Qt.ShiftModifier ? wheel.angleDelta.y : 0;
            wheel.accepted = sideways !== 0;
            if (wheel.accepted)
                root.scrollTo(flickable.contentX - sideways / 3);
        }
    }

    Flickable {
        id: flickable

        anchors.fill: parent
        contentHeight: height
        interactive: false
        clip: root.wide
        onWidthChanged: root.scrollTo(contentX)
        onContentWidthChanged: root.scrollTo(contentX)

        DragHandler {
            property real startX: 0

            enabled: root.wide
            target: null
            acceptedDevices: PointerDevice.TouchScreen
            yAxis.enabled: false
            onActiveChanged: startX = flickable.contentX
            onTranslationChanged: root.scrollTo(startX - translation.x)
        }

        T.ScrollBar.horizontal: T.ScrollBar {
            id: bar

            objectName: root.objectName + "Bar"
            orientation: Qt.Horizontal
            policy: T.ScrollBar.AlwaysOn
            visible: root.wide
            hoverEnabled: true
            padding: 2
            implicitHeight: root.barHeight

            contentItem: Rectangle {
                implicitHeight: 4
                y: bar.height - height - bar.bottomPadding
                radius: height / 2
                color: root.barColor
                opacity: bar.pressed || bar.hovered ? 0.5 : 0.3
            }
        }
    }
}
