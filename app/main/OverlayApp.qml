import QtQuick

// The overlay panel's root; the answer card lives here.
Item {
    objectName: "overlayApp"
    implicitWidth: 420
    implicitHeight: 260
}
