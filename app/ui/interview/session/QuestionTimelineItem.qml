import QtQuick
import QtQuick.Layouts
import Vantoro

// One question of the wide timeline: its number, the question as detected and whether it has
// an answer. The selected one is dark; one that came while the user read another is marked new
// until it is selected.
AppCard {
    id: root

    required property InterviewScreenModel screen
    required property int index
    required property string messageId
    required property string question
    required property string answer
    readonly property bool selected: index === screen.session.currentQuestionIndex
    readonly property bool isNew: !selected && screen.newQuestionIds.indexOf(messageId) >= 0
    readonly property bool answered: answer.trim() !== ""
    // The list the item is in has the keyboard; the selected item shows it.
    property bool keyboardFocus: false
    // Keeps its contrast on the dark selected card.
    readonly property color statusColor: answered ? (selected ? Theme.badgeFill(AppBadgeTone.Success)
                                                             : Theme.badgeContent(AppBadgeTone.Success))
                                                  : (selected ? Theme.strongLine : Theme.mutedText)

    objectName: "questionTimelineItem"
    // The card holds more than one item, so it cannot take its height from its content alone.
    contentHeight: body.implicitHeight
    padding: 12
    leftPadding: isNew ? 15 : 12
    fillColor: selected ? Theme.ink : isNew ? Theme.badgeFill(AppBadgeTone.Accent) : Theme.surface
    borderColor: isNew ? Theme.accent : Theme.line

    Rectangle {
        objectName: "questionNewBar"
        visible: root.isNew
        // Along the card's left edge, inside its rounded corners.
        x: -root.leftPadding + 1
        y: -root.topPadding + root.radius / 2
        width: 3
        height: root.height - root.radius
        color: Theme.accent
    }

    RowLayout {
        id: body

        width: parent.width
        spacing: 10

        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: Math.max(26, number.implicitWidth + 10)
            implicitHeight: Math.max(26, number.implicitHeight + 6)
            radius: 6
            color: root.selected ? Qt.rgba(1, 1, 1, 0.16) : Theme.tileFill

            AppText {
                id: number

                anchors.centerIn: parent
                text: root.index + 1
                textStyle: AppTextStyle.LabelMedium
                color: root.selected ? "white" : Theme.ink
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            AppText {
                objectName: "questionTimelineText"
                Layout.fillWidth: true
                // The question as detected, whatever the translation shows.
                text: root.question.trim() || "等待问题内容"
                color: root.selected ? "white" : Theme.ink
                maximumLineCount: 3
                elide: Text.ElideRight
                wrapMode: Text.Wrap
            }
            AppText {
                objectName: "questionTimelineStatus"
                Layout.fillWidth: true
                text: root.screen.answerStatus(root.answer, root.screen.isConnected)
                textStyle: AppTextStyle.BodySmall
                color: root.statusColor
                wrapMode: Text.Wrap
            }
            AppBadge {
                objectName: "questionNewBadge"
                visible: root.isNew
                // The same mark in both languages.
                text: "新"
                tone: AppBadgeTone.Accent
            }
        }
    }

    FocusRing {
        // Round the card, not its content.
        anchors.fill: undefined
        x: -root.leftPadding - gap
        y: -root.topPadding - gap
        width: root.width + 2 * gap
        height: root.height + 2 * gap
        shown: root.keyboardFocus && root.selected
        controlRadius: root.radius
    }

    TapHandler {
        onTapped: root.screen.selectExpandedQuestionAt(root.index)
    }
}
