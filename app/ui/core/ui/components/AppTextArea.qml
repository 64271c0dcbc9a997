import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Vantoro

// A framed text of several lines: at least `minimumLines` high, growing to `maximumLines`,
// then scrolling.
ScrollView {
    id: root

    property int minimumLines: 3
    property int maximumLines: 5
    property alias text: field.text
    property alias placeholderText: field.placeholderText
    // For tests and tools that look the field and its hint up by name.
    property alias fieldObjectName: field.objectName
    property alias hintObjectName: hint.objectName
    readonly property alias field: field

    implicitHeight: Math.min(field.implicitHeight, maximumLines * field.lineHeight + field.topPadding
                             + field.bottomPadding)

    T.TextArea {
        id: field

        readonly property real lineHeight: fontMetrics.lineSpacing

        implicitHeight: Math.max(root.minimumLines * lineHeight, contentHeight) + topPadding + bottomPadding
        leftPadding: 14
        rightPadding: 14
        topPadding: 12
        bottomPadding: 12
        wrapMode: TextEdit.Wrap
        font: Theme.scaled.font(16)
        color: Theme.ink
        selectionColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.25)
        selectedTextColor: Theme.ink
        // Tab leaves the field as it leaves every other one, so the keyboard reaches the
        // buttons after it.
        Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
        Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)

        FontMetrics {
            id: fontMetrics

            font: field.font
        }

        Text {
            id: hint

            x: field.leftPadding
            y: field.topPadding
            width: field.width - field.leftPadding - field.rightPadding
            visible: field.length === 0 && !field.preeditText
            text: field.placeholderText
            font: field.font
            color: Theme.hint
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }

        background: Rectangle {
            radius: 8
            color: Theme.surface
            border.width: field.activeFocus ? 2 : 1
            border.color: field.activeFocus ? Theme.ink : Theme.strongLine
        }
    }
}
