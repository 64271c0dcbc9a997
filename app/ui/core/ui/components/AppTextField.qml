import QtQuick
import QtQuick.Templates as T
import Vantoro

// A single-line text input; the hint shows while it is empty.
T.TextField {
    id: root

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, placeholder.implicitWidth + leftPadding
                            + rightPadding)
    implicitHeight: Math.max(48, contentHeight + topPadding + bottomPadding)
    leftPadding: 14
    rightPadding: 14
    topPadding: 12
    bottomPadding: 12
    font: Theme.scaled.font(18)
    color: Theme.ink
    selectionColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.25)
    selectedTextColor: Theme.ink
    placeholderTextColor: Theme.hint
    verticalAlignment: TextInput.AlignVCenter

    Text {
        id: placeholder

        objectName: "appTextFieldHint"
        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: root.height - root.topPadding - root.bottomPadding
        visible: root.length === 0 && !root.preeditText
        text: root.placeholderText
        font: root.font
        color: root.placeholderTextColor
        verticalAlignment: Text.AlignVCenter
        // A hint longer than a narrow box shrinks to fit before it loses its end.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    background: Rectangle {
        radius: 8
        color: Theme.surface
        border.width: root.activeFocus ? 2 : 1
        border.color: root.activeFocus ? Theme.ink : Theme.strongLine
    }
}
