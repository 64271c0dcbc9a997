import QtQuick
import Vantoro

// The app logo: its square picture on a dark tile with rounded corners.
Rectangle {
    id: root

    property real size: 56

    implicitWidth: size
    implicitHeight: size
    radius: Math.round(size * 0.22)
    color: Theme.ink

    // The picture's own background is the tile's colour; inset, its corners stay inside.
    Image {
        anchors.fill: parent
        anchors.margins: Math.ceil(root.radius * 0.3)
        source: "qrc:/assets/vantoro_app_logo.jpg"
        sourceSize: Qt.size(256, 256)
        fillMode: Image.PreserveAspectFit
        // Shown on the sign-in pages only: nothing keeps it once they are gone.
        cache: false
        smooth: true
        mipmap: true
    }
}
