import QtQuick
import QtQuick.Layouts
import Vantoro

// A labelled field of an editor dialog: the label in bold above a text box of `lines` lines.
// It starts from `initialText` and keeps what is typed itself.
ColumnLayout {
    id: root

    property string label
    property int lines: 1
    property int inputHints: Qt.ImhNone
    property string initialText
    // The text box's objectName.
    property string fieldName
    property bool tracking: false

    // The user changed the text.
    signal edited(string text)

    spacing: 8
    Layout.bottomMargin: 18
    Component.onCompleted: tracking = true

    AppText {
        Layout.fillWidth: true
        text: root.label
        font: Theme.scaled.font(14, Font.Bold)
        elide: Text.ElideRight
    }

    AppTextField {
        objectName: root.lines === 1 ? root.fieldName : ""
        visible: root.lines === 1
        Layout.fillWidth: true
        text: root.initialText
        inputMethodHints: root.inputHints
        onTextEdited: root.edited(text)
    }

    AppTextArea {
        id: multiLine

        visible: root.lines !== 1
        fieldObjectName: root.lines !== 1 ? root.fieldName : ""
        Layout.fillWidth: true
        minimumLines: Math.max(2, root.lines)
        maximumLines: Math.max(2, root.lines)
        text: root.initialText
        field.inputMethodHints: root.inputHints | Qt.ImhMultiLine
    }

    Connections {
        target: multiLine.field
        enabled: root.lines !== 1

        function onTextChanged() {
            if (root.tracking)
                root.edited(multiLine.field.text)
        }
    }
}
