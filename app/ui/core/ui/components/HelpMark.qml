import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Vantoro

// The small question mark beside a title that opens its explanation; Tab reaches it and
// Space opens it like a tap.
T.AbstractButton {
    id: root

    // What it explains, for assistive technology and the tool tip.
    property string topic
    property real iconSize: 16

    implicitWidth: iconSize + 8
    implicitHeight: iconSize + 8
    focusPolicy: Qt.StrongFocus
    Accessible.name: topic
    //% "Help"
    Accessible.description: qsTrId("core_help")

    contentItem: AppIcon {
        name: "help_outline"
        size: root.iconSize
        color: Theme.hint
    }

    background: FlatButtonBackground {
        host: root
        radius: width / 2
    }
}
