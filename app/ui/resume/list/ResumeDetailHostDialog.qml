import QtQuick
import QtQuick.Templates as T
import Vantoro

// The resume panel over the list on wide windows: it slides in from the right over a dark veil
// that does not close it, and leaves only once its host lets it.
T.Popup {
    id: root

    required property ResumeDetailHostModel viewModel

    signal finished(var result)

    objectName: "resumeDetailHost"
    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    focus: true
    padding: 0
    closePolicy: T.Popup.NoAutoClose
    // Stepping aside for a page is no end.
    onClosed: {
        if (!viewModel.covered)
            finished(undefined);
    }

    Connections {
        target: root.viewModel

        function onCloseRequested() {
            root.close();
        }

        function onCoveredChanged() {
            if (root.viewModel.covered)
                root.close();
            else
                root.open();
        }
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.54)
    }

    enter: Transition {
        ParallelAnimation {
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                duration: 200
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.22, 1.0, 0.36, 1.0, 1, 1]
            }
            NumberAnimation {
                property: "x"
                from: root.width * 0.04
                to: 0
                duration: 200
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.22, 1.0, 0.36, 1.0, 1, 1]
            }
        }
    }

    exit: Transition {
        ParallelAnimation {
            NumberAnimation {
                property: "opacity"
                from: 1
                to: 0
                duration: 200
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1, 1]
            }
            NumberAnimation {
                property: "x"
                from: 0
                to: root.width * 0.04
                duration: 200
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1, 1]
            }
        }
    }

    background: Item {}

    contentItem: Item {
        // One panel per record: a switch brings a new one.
        Repeater {
            model: root.viewModel.panel ? [root.viewModel.panel] : []

            delegate: ResumeDetailExpandedPanel {
                required property var modelData

                width: root.width
                height: root.height
                enabled: !root.viewModel.blocked
                viewModel: modelData
            }
        }

        Rectangle {
            objectName: "resumeDetailHostBusy"
            anchors.fill: parent
            visible: root.viewModel.blocked
            color: Qt.rgba(1, 1, 1, 0.35)

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
            }

            Spinner {
                anchors.centerIn: parent
                width: 28
                height: 28
                color: Theme.accent
            }
        }
    }
}
