import QtQuick
import QtQuick.Layouts
import Vantoro

// One text of a knowledge item being edited: its bold label, a framed field that grows with
// the text, and the guidance under it.
ColumnLayout {
    id: root

    property string label
    property string hint
    property string guidance
    property int guidanceLines: 3
    property int minimumLines: 3
    property string fieldObjectName
    property alias text: area.text
    readonly property alias field: area

    signal edited(string text)

    spacing: 8

    AppText {
        Layout.fillWidth: true
        text: root.label
        font: Theme.scaled.font(15, Font.DemiBold)
    }

    AppTextArea {
        id: area

        Layout.fillWidth: true
        fieldObjectName: root.fieldObjectName
        minimumLines: root.minimumLines
        // No cap: the page or dialog around it scrolls instead.
        maximumLines: 100000
        placeholderText: root.hint
        onTextChanged: root.edited(area.text)
    }

    AppText {
        Layout.fillWidth: true
        text: root.guidance
        textStyle: AppTextStyle.BodySmall
        color: Theme.mutedText
        wrapMode: Text.Wrap
        maximumLineCount: root.guidanceLines
        elide: Text.ElideRight
    }
}
