import QtQuick
import Vantoro

// The card's instance: a clear page with only the card on it.
Item {
    id: root

    required property OverlayCardModel model

    objectName: "overlayContentApp"
    implicitWidth: 840
    implicitHeight: 600

    OverlayCard {
        anchors.fill: parent
        model: root.model
    }
}
