import QtQuick
import Vantoro

// The supported meeting platforms' logos, of equal height, in a wrapping row.
Flow {
    id: root

    required property var logos
    property real logoHeight: 28

    spacing: 18

    Repeater {
        model: root.logos

        Image {
            required property string modelData

            objectName: "platformLogo"
            height: root.logoHeight
            width: implicitHeight > 0 ? implicitWidth * height / implicitHeight : 0
            source: modelData
            fillMode: Image.PreserveAspectFit
            // Shown on the sign-in pages only: nothing keeps it once they are gone.
            cache: false
            smooth: true
            mipmap: true
        }
    }
}
