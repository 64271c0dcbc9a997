import QtQuick
import QtQuick.Layouts
import Vantoro

// A Material symbol, drawn from the icon font by its ligature name.
Text {
    property string name
    property real size: 20

    text: name
    // A square of its size in layouts too: its implicit width is that of the ligature's name.
    Layout.preferredWidth: size
    Layout.preferredHeight: size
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
