import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Vantoro

// The small question mark beside a card's title that opens its explanation.
T.AbstractButton {
    id: root

    implicitWidth: 32
    implicitHeight: 32
    focusPolicy: Qt.StrongFocus
    //% "Help"
    Accessible.name: qsTrId("written_test_help")

    contentItem: AppIcon {
        name: "help_outline"
        size: 18
        color: Theme.hint
    }

    background: FlatButtonBackground {
        host: root
        radius: width / 2
    }
}
