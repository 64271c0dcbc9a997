import QtQuick

Rectangle {
    objectName: "mainApp"
    color: "#FFFFFF"
    implicitWidth: 1280
    implicitHeight: 832

    Text {
        objectName: "productName"
        anchors.centerIn: parent
        text: "Vantoro"
        color: "#1A1A1A"
        font.pixelSize: 40
        font.weight: Font.DemiBold
    }
}
