import QtQuick
import Vantoro

// A Material symbol, drawn from the icon font by its ligature name.
Text {
    property string name
    property real size: 20

    text: name
    width: size
    height: size
    color: Theme.ink
    font.family: Theme.iconFamily
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    textFormat: Text.PlainText
    Accessible.ignored: true
}
