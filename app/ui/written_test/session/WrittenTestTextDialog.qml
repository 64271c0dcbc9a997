import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// An answer to select from: rendered, or as its Markdown source in a fixed font.
AdaptiveAppDialog {
    id: root

    required property WrittenTestScreenModel screen
    property string answer
    property bool source: false

    function show(text, asSource) {
        answer = text;
        source = asSource;
        open();
    }

    objectName: "written-test-text-dialog"
    //% "Select text"
    title: qsTrId("written_test_session_select_text")
    iconName: source ? "code" : "text_fields"
    maximumWidth: 760
    maximumHeight: 720

    Rectangle {
        Layout.fillWidth: true
        // As wide as the dialog may be.
        Layout.preferredWidth: root.maximumWidth
        Layout.preferredHeight: Math.max(220, Math.min(500, (root.parent ? root.parent.height : 0) - 220))
        radius: 8
        color: Theme.surface
        border.width: 1
        border.color: Theme.line
        clip: true

        Flickable {
            id: scroller

            anchors.fill: parent
            anchors.margins: 12
            contentHeight: root.source ? sourceText.implicitHeight : rendered.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ScrollBar.vertical: AppScrollBar {}

            MarkdownAnswerView {
                id: rendered

                objectName: "written-test-text-dialog-rendered"
                visible: !root.source
                width: scroller.width
                markdown: root.source ? "" : root.answer
            }

            TextEdit {
                id: sourceText

                objectName: "written-test-text-dialog-source"
                visible: root.source
                width: scroller.width
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                font: Theme.fixedFont(13 * Theme.fontScale)
                color: Theme.ink
                text: root.source ? root.answer : ""
            }
        }
    }

    actions: [
        AppButton {
            objectName: "written-test-copy-all"
            //% "Copy All"
            text: qsTrId("written_test_session_copy_all")
            iconName: "content_copy"
            onClicked: {
                root.screen.copyAnswer(root.answer);
                root.close();
            }
        }
    ]
}
