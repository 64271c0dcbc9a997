import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Vantoro

// The close button of dialogs and sheets.
T.AbstractButton {
    id: root

    implicitWidth: 40
    implicitHeight: 40
    focusPolicy: Qt.StrongFocus
    //% "Close"
    Accessible.name: qsTrId("core_close")
    ToolTip.visible: hovered
    ToolTip.text: Accessible.name
    ToolTip.delay: 500

    contentItem: AppIcon {
        name: "close"
        size: 20
        color: Theme.hint
    }

    background: FlatButtonBackground {
        host: root
        radius: width / 2
    }
}
