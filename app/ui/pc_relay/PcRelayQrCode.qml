import QtQuick
import Vantoro

// The pairing address as a QR code in its white framed box.
Rectangle {
    id: root

    property string text
    property real side: 240
    property string accessibleName

    implicitWidth: root.side + 48
    implicitHeight: root.side + 48
    color: "white"
    border.color: Theme.line
    radius: Theme.radiusMd

    Accessible.role: Accessible.Graphic
    Accessible.name: root.accessibleName

    QrCodeItem {
        objectName: "pc-relay-qr-code"
        x: 24
        y: 24
        width: root.side
        height: root.side
        text: root.text
    }
}
