import QtQuick
import Vantoro

// A labelled text of several lines with its count against the limit, red once over it. The
// text is the field's own; every edit goes through `edit`, which answers with what the field
// keeps, so the limit counts code points and long extracted texts stay whole. A column, not a
// layout: a layout keeps the text's first height when a row opened narrow widens, and the field
// then runs over what follows it.
Column {
    id: root

    property string label
    property string counter
    property bool overLimit: false
    property int minimumLines: 2
    property string initialText
    // function(text) -> the text to keep.
    property var edit: null
    property alias fieldObjectName: area.fieldObjectName

    function takeFocus() {
        area.field.forceActiveFocus(Qt.OtherFocusReason);
    }

    spacing: 6

    AppText {
        width: root.width
        text: root.label
        font: Theme.scaled.font(13, Font.Bold)
        color: Theme.ink
    }

    AppTextArea {
        id: area

        width: root.width
        // Whole pixels, so the frame's bottom line is not half cut off.
        height: Math.ceil(implicitHeight)
        minimumLines: root.minimumLines
        // No upper bound: the field grows with its text.
        maximumLines: 100000
        enabled: root.enabled
        field.Accessible.name: root.label
        Component.onCompleted: text = root.initialText

        Connections {
            target: area.field

            function onTextChanged() {
                if (!root.edit)
                    return;
                const typed = area.text;
                const kept = root.edit(typed);
                if (kept === typed)
                    return;
                const cursor = area.field.cursorPosition - (typed.length - kept.length);
                area.text = kept;
                area.field.cursorPosition = Math.max(0, Math.min(cursor, kept.length));
            }
        }
    }

    AppText {
        objectName: "knowledgeImportReviewCounter"
        anchors.right: root.right
        text: root.counter
        textStyle: AppTextStyle.LabelSmall
        color: root.overLimit ? Theme.danger : Theme.mutedText
    }
}
