import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// One setting: icon tile, title with an optional help icon, the current value, an optional
// action on the right and content below. Its parts are placed by hand: the value wraps by the
// width the row is given, and an outer layout would keep the height the row had before.
Item {
    id: root

    property string iconName
    property color iconColor: Theme.accent
    property string title
    property string caption
    property string help
    property string actionLabel
    property bool actionEnabled: false
    // Replaces the action button, e.g. with a switch.
    property Component trailing: null
    default property alias below: belowColumn.data
    // Whether the content below shows. Read from the owner, never from the children's own
    // visibility: a hidden page hides them all, and the column would then stay hidden.
    property bool showsBelow: belowColumn.children.length > 0

    signal actionTriggered()

    implicitWidth: main.implicitWidth
    implicitHeight: main.implicitHeight + (root.showsBelow ? 8 + belowColumn.implicitHeight : 0)

    RowLayout {
        id: main

        width: root.width
        spacing: 12

        IconTile {
            iconName: root.iconName
            iconColor: root.iconColor
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            RowLayout {
                spacing: 4

                AppText {
                    textStyle: AppTextStyle.TitleSmall
                    text: root.title
                }

                HelpMark {
                    objectName: "settingHelp"
                    visible: root.help.length > 0
                    topic: root.title
                    onClicked: helpDialog.open()
                }
            }

            AppText {
                objectName: "settingCaption"
                Layout.fillWidth: true
                textStyle: AppTextStyle.BodySmall
                color: Theme.mutedText
                text: root.caption
                elide: Text.ElideRight
                // Room for the fixed captions at the largest text size; a long resume title
                // still ends in an ellipsis.
                maximumLineCount: 3
                wrapMode: Text.Wrap
            }
        }

        Loader {
            active: root.trailing !== null
            visible: active
            sourceComponent: root.trailing
        }

        AppButton {
            objectName: "settingAction"
            visible: root.trailing === null && root.actionLabel.length > 0
            variant: AppButtonVariant.Text
            dense: true
            enabled: root.actionEnabled
            text: root.actionLabel
            onClicked: root.actionTriggered()
        }
    }

    ColumnLayout {
        id: belowColumn

        // Under the title, clear of the icon tile.
        x: 50
        y: main.height + 8
        width: root.width - x
        visible: root.showsBelow
        spacing: 4
    }

    HelpDialog {
        id: helpDialog

        title: root.title
        text: root.help
        iconName: root.iconName
        iconColor: root.iconColor
    }
}
