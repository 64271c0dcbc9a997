import QtQuick
import QtQuick.Layouts
import Vantoro

// A labelled field of an editor page: an icon tile and the label above a framed text box of
// `lines` lines, or, with `lines` 0, one that takes the height it is given. It starts from
// `initialText` and keeps what is typed itself.
ColumnLayout {
    id: root

    property string label
    property string iconName
    property int lines: 1
    property int inputHints: Qt.ImhNone
    property string initialText
    // The text box's objectName.
    property string fieldName
    // Changes before this are the field being filled, not the user's.
    property bool tracking: false
    readonly property Item input: lines === 1 ? singleLine : multiLine.field

    // The user changed the text.
    signal edited(string text)
    // The cursor or the selection moved.
    signal cursorMoved()

    spacing: 8
    Component.onCompleted: tracking = true

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        IconTile {
            implicitWidth: 28
            implicitHeight: 28
            iconSize: 16
            iconName: root.iconName
        }

        AppText {
            Layout.fillWidth: true
            text: root.label
            textStyle: AppTextStyle.TitleSmall
            elide: Text.ElideRight
        }
    }

    AppTextField {
        id: singleLine

        objectName: root.lines === 1 ? root.fieldName : ""
        visible: root.lines === 1
        Layout.fillWidth: true
        text: root.initialText
        inputMethodHints: root.inputHints
        onTextEdited: root.edited(text)
        onCursorPositionChanged: if (root.tracking) root.cursorMoved()
        onSelectionStartChanged: if (root.tracking) root.cursorMoved()
        onSelectionEndChanged: if (root.tracking) root.cursorMoved()
    }

    AppTextArea {
        id: multiLine

        visible: root.lines !== 1
        fieldObjectName: root.lines !== 1 ? root.fieldName : ""
        Layout.fillWidth: true
        Layout.fillHeight: root.lines === 0
        minimumLines: Math.max(3, root.lines)
        maximumLines: Math.max(3, root.lines)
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
        function onCursorPositionChanged() {
            if (root.tracking)
                root.cursorMoved()
        }
        function onSelectionStartChanged() {
            if (root.tracking)
                root.cursorMoved()
        }
        function onSelectionEndChanged() {
            if (root.tracking)
                root.cursorMoved()
        }
    }
}
