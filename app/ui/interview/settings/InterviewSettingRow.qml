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

    readonly property bool hasAction: root.trailing === null && root.actionLabel.length > 0
    // Where the title and the action do not fit side by side (large text on a phone), the
    // action goes under the caption instead of out of the row.
    // Decided after the layout pass that changed the sizes, so that moving the action never
    // asks that same pass to lay the row out again.
    property bool actionBelow: false
    readonly property bool actionFitsBeside: titleRow.implicitWidth + actionBeside.implicitWidth + 36
        + 2 * main.spacing <= root.width

    function placeAction() {
        actionBelow = hasAction && !actionFitsBeside;
    }

    onActionFitsBesideChanged: Qt.callLater(placeAction)
    onHasActionChanged: Qt.callLater(placeAction)
    Component.onCompleted: placeAction()

    // The title and the action side by side, wherever the action shows, so that its move
    // cannot change the width the row asks for; captions wrap to what it is given.
    implicitWidth: 36 + main.spacing + titleRow.implicitWidth + (hasAction ? main.spacing + actionBeside.implicitWidth : 0)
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
                id: titleRow

                Layout.fillWidth: true
                spacing: 4

                // A title longer than the row wraps, the help mark beside its first line. Both
                // sit at the top: the layout may keep the height a title had at a narrower width.
                AppText {
                    id: titleText

                    readonly property real firstLineHeight: contentHeight / Math.max(1, lineCount)

                    objectName: "settingTitle"
                    Layout.fillWidth: true
                    // Whole pixels: the layout rounds a fractional width down, which would wrap the last character.
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    Layout.alignment: Qt.AlignTop
                    textStyle: AppTextStyle.TitleSmall
                    text: root.title
                    wrapMode: Text.WordWrap
                }

                HelpMark {
                    objectName: "settingHelp"
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: Math.max(0, (titleText.firstLineHeight - implicitHeight) / 2)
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

            Loader {
                active: root.actionBelow
                visible: active
                sourceComponent: action
            }
        }

        Loader {
            active: root.trailing !== null
            visible: active
            sourceComponent: root.trailing
        }

        Loader {
            id: actionBeside

            // Measured while it shows below, to tell when it fits beside again.
            active: root.hasAction
            visible: active && !root.actionBelow
            sourceComponent: action
        }
    }

    Component {
        id: action

        AppButton {
            objectName: "settingAction"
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
