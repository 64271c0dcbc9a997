import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// The top bar of full pages. The page decides what going back means (`backRequested`).
Rectangle {
    id: root

    property string title
    property font titleFont: Theme.textFonts[AppTextStyle.TitleSmall]
    property bool showBackButton: false
    property bool bottomLine: false
    // A page that may only be left by its button turns the back keys off.
    property bool backKeysEnabled: true
    // Items placed at the end of the bar.
    default property alias actions: actionRow.data

    signal backRequested()

    implicitHeight: 56
    color: Theme.surface

    BackKeys {
        enabled: root.showBackButton && root.backKeysEnabled && root.visible
        onActivated: root.backRequested()
    }

    T.AbstractButton {
        id: backButton

        objectName: "globalAppBarBack"
        visible: root.showBackButton
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        width: 48
        height: 48
        //% "Back"
        Accessible.name: qsTrId("core_back")
        ToolTip.visible: hovered
        ToolTip.text: Accessible.name
        ToolTip.delay: 500
        onClicked: root.backRequested()

        contentItem: AppIcon {
            name: "arrow_back"
            size: 18
            color: Theme.ink
        }

        background: FlatButtonBackground {
            host: backButton
            radius: width / 2
        }
    }

    Text {
        objectName: "globalAppBarTitle"

        readonly property real leftInset: backButton.visible ? 56 : 16
        readonly property real rightInset: Math.max(16, actionRow.width + 16)
        // Centred on the bar while it fits clear of both sides; beside a wide action it moves to
        // the start so the title keeps the room the action leaves.
        readonly property bool centred: implicitWidth <= parent.width - 2 * Math.max(leftInset, rightInset)

        anchors.verticalCenter: parent.verticalCenter
        x: centred ? (parent.width - width) / 2 : leftInset
        width: centred ? implicitWidth : Math.max(0, parent.width - leftInset - rightInset)
        text: root.title
        font: root.titleFont
        color: Theme.ink
        elide: Text.ElideRight
        maximumLineCount: 1
        textFormat: Text.PlainText
    }

    Row {
        id: actionRow

        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
    }

    Rectangle {
        objectName: "globalAppBarLine"
        visible: root.bottomLine
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.line
    }
}
