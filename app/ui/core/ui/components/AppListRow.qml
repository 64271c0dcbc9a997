import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// A row of a settings-style list. Only a `tappable` row reacts to taps.
Item {
    id: root

    property string iconName
    property string title
    property string subtitle
    // Replaces the chevron, even when it draws nothing.
    property Component trailing: null
    property bool tappable: false
    // Signs out, deletes or otherwise cannot be taken back: drawn in the danger colour.
    property bool destructive: false
    readonly property int trailingKind: KitRules.listRowTrailing(trailing !== null, tappable)

    signal clicked()

    implicitWidth: content.implicitWidth + 8
    implicitHeight: content.implicitHeight + 28
    Accessible.role: tappable ? Accessible.Button : Accessible.ListItem
    Accessible.name: title

    // Beneath the content, so a trailing control keeps its own taps.
    T.AbstractButton {
        id: control

        objectName: "appListRowControl"
        anchors.fill: parent
        enabled: root.tappable
        focusPolicy: root.tappable ? Qt.StrongFocus : Qt.NoFocus
        onClicked: root.clicked()

        background: FlatButtonBackground {
            host: control
        }
    }

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        anchors.topMargin: 14
        anchors.bottomMargin: 14
        spacing: 0

        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            Layout.rightMargin: 16
            radius: 8
            color: root.destructive ? Qt.rgba(Theme.danger.r, Theme.danger.g, Theme.danger.b, 0.08) : Theme.tileFill
            border.width: 1
            border.color: root.destructive ? Qt.rgba(Theme.danger.r, Theme.danger.g, Theme.danger.b, 0.2) : Theme.line

            AppIcon {
                objectName: "appListRowIcon"
                anchors.centerIn: parent
                name: root.iconName
                size: 20
                color: root.destructive ? Theme.danger : Theme.mutedText
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            Text {
                objectName: "appListRowTitle"
                Layout.fillWidth: true
                text: root.title
                font: Theme.scaled.font(15, Font.Medium)
                color: root.destructive ? Theme.danger : Theme.ink
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }

            Text {
                objectName: "appListRowSubtitle"
                Layout.fillWidth: true
                visible: root.subtitle.length > 0
                text: root.subtitle
                font: Theme.scaled.font(13)
                color: Theme.mutedText
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }

        Loader {
            objectName: "appListRowTrailing"
            Layout.leftMargin: 12
            // The title keeps at least half of the room beside the icon.
            Layout.maximumWidth: (content.width - 56) / 2
            active: root.trailingKind === ListRowTrailing.Custom
            visible: active
            sourceComponent: root.trailing
        }

        AppIcon {
            objectName: "appListRowChevron"
            Layout.leftMargin: 12
            visible: root.trailingKind === ListRowTrailing.Chevron
            name: "arrow_forward_ios"
            size: 13
            color: Theme.hint
        }
    }
}
