import QtQuick
import QtQuick.Layouts
import Vantoro

// Six boxes showing the digits of the code, and over them an invisible entry that holds it
// and takes the taps. The next box to fill has the accent border and, while the entry has
// the focus, the caret.
Item {
    id: root

    required property LoginCodeScreenState viewModel
    // The boxes share the row's width and are 56 high; otherwise each is 48 square.
    property bool fillWidth: false
    readonly property int boxCount: 6
    readonly property real boxSize: 48
    readonly property real gap: 8
    readonly property int entered: viewModel.code.length

    // Focuses the entry; an index up to the number of digits entered also places the caret.
    function setDigit(index) {
        if (!entry.activeFocus)
            entry.forceActiveFocus();
        if (index <= root.entered)
            entry.cursorPosition = index;
    }

    implicitWidth: fillWidth ? boxCount * 44 + (boxCount - 1) * gap : boxCount * boxSize + (boxCount - 1) * gap
    implicitHeight: fillWidth ? 56 : boxSize
    // Focused on opening, once the page is in its window, unless the page left at once.
    Component.onCompleted: Qt.callLater(() => {
        if (entry)
            entry.forceActiveFocus();
    })

    Row {
        id: boxes

        spacing: root.gap

        Repeater {
            model: root.boxCount

            Rectangle {
                id: box

                required property int index
                readonly property bool filled: index < root.entered
                readonly property bool next: index === root.entered

                objectName: "codeBox" + index
                width: root.fillWidth ? (root.width - (root.boxCount - 1) * root.gap) / root.boxCount : root.boxSize
                height: root.fillWidth ? 56 : root.boxSize
                radius: 8
                color: Theme.surface
                border.width: next ? 2 : 1
                border.color: filled ? Theme.ink : next ? Theme.accent : Theme.strongLine

                Text {
                    objectName: "codeBoxDigit"
                    anchors.centerIn: parent
                    visible: box.filled
                    text: box.filled ? root.viewModel.code.charAt(box.index) : ""
                    font: Theme.scaled.font(22, Font.Bold)
                    color: Theme.ink
                    textFormat: Text.PlainText
                }

                Rectangle {
                    objectName: "codeBoxCaret"
                    anchors.centerIn: parent
                    width: 2
                    height: 22
                    color: Theme.ink
                    visible: box.next && entry.activeFocus
                }
            }
        }
    }

    TextInput {
        id: entry

        objectName: "codeEntry"
        anchors.fill: boxes
        opacity: 0
        cursorVisible: false
        inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
        text: root.viewModel.code
        onTextEdited: {
            root.viewModel.editCode(text);
            root.viewModel.onCodeChanged();
        }
        onCursorPositionChanged: root.viewModel.onCodeChanged()
        // A valid code closes the keyboard.
        onAccepted: {
            if (root.viewModel.codeValid)
                entry.focus = false;
        }

        MouseArea {
            anchors.fill: parent
            onClicked: root.setDigit(root.entered)
        }
    }
}
