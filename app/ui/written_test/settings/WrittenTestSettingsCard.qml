import QtQuick
import QtQuick.Layouts
import Vantoro

// A card of the written-test settings: a header with an icon, a title, a help mark that
// explains the card, an optional action at the right, then the card's content.
AppCard {
    id: root

    property string iconName
    property string title
    property string helpText
    property string helpIconName: "help_outline"
    // Items at the header's right end.
    property alias headerActions: headerActionRow.data
    default property alias content: body.data

    radius: 16
    padding: 16

    HelpDialog {
        id: help

        objectName: "writtenTestSettingsHelp"
        title: root.title
        text: root.helpText
        iconName: root.helpIconName
    }

    ColumnLayout {
        width: parent.width
        spacing: 12

        RowLayout {
            id: header

            Layout.fillWidth: true
            spacing: 8

            AppIcon {
                visible: root.iconName.length > 0
                name: root.iconName
                color: Theme.accent
            }

            AppText {
                objectName: "writtenTestSettingsCardTitle"
                // Cut only when the icon, the help mark and the actions leave too little room.
                Layout.maximumWidth: Math.max(0, header.width - headerActionRow.width - 84)
                text: root.title
                textStyle: AppTextStyle.TitleSmall
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            HelpMark {
                objectName: root.objectName + "Help"
                topic: root.title
                iconSize: 18
                // A finger's target on the phone.
                implicitWidth: 32
                implicitHeight: 32
                onClicked: help.open()
            }

            Item {
                Layout.fillWidth: true
            }

            Row {
                id: headerActionRow

                spacing: 4
            }
        }

        ColumnLayout {
            id: body

            Layout.fillWidth: true
            spacing: 12
        }
    }
}
