import QtQuick
import Vantoro

// The avatar's picture in a circle, or the name's initial while it is missing.
Item {
    id: root

    required property ResumeViewController controller
    property string initial
    property real diameter: 80
    property color initialFill: Theme.tileFill
    property color initialColor: Theme.ink

    implicitWidth: diameter
    implicitHeight: diameter

    ResumeAvatarImage {
        objectName: "resumeAvatarImage"
        anchors.fill: parent
        visible: root.controller.avatarLoaded
        image: root.controller.avatarImage
    }

    Rectangle {
        objectName: "resumeAvatarInitialCircle"
        anchors.fill: parent
        visible: !root.controller.avatarLoaded
        radius: width / 2
        color: root.initialFill

        Text {
            objectName: "resumeAvatarInitial"
            anchors.centerIn: parent
            text: root.initial
            font: Theme.scaled.font(root.diameter * 0.4, Font.DemiBold)
            color: root.initialColor
            textFormat: Text.PlainText
        }
    }
}
