import QtQuick
import Vantoro

// One entry of the narrow transcript: who spoke, by an icon, and what was said. The user's own
// speech sits on a tinted card; a translation leads, highlighted, over the original in italics.
AppCard {
    id: root

    required property InterviewScreenModel screen
    // The role "text" would hide a text item's own property.
    required property var model
    // Read again whenever the translation settings change.
    readonly property var shown: screen.showTranslation >= 0
                                 ? screen.transcriptText(model.text, model.textTranslation, model.fromMicrophone) : ({})
    readonly property bool fromUser: shown.fromUser ?? false
    readonly property bool empty: (shown.primary ?? "") === "" && (shown.secondary ?? "") === ""

    visible: !empty
    height: empty ? 0 : implicitHeight
    radius: 10
    padding: 10
    fillColor: fromUser ? Theme.tileFill : Theme.surface

    Item {
        width: parent.width
        implicitHeight: Math.max(icon.height, lines.implicitHeight)

        AppIcon {
            id: icon

            name: root.shown.fromInterviewer ? "support_agent" : "person"
            size: 20
            color: root.fromUser ? Theme.accent : Theme.mutedText
        }

        Column {
            id: lines

            x: icon.width + 10
            width: parent.width - x
            spacing: 2

            AppText {
                width: parent.width
                text: root.shown.primary ?? ""
                // A translation shown over its original is the line to read.
                color: (root.shown.secondary ?? "") !== "" ? Theme.accent : Theme.ink
                wrapMode: Text.Wrap
            }
            OriginalText {
                visible: text !== ""
                width: parent.width
                text: root.shown.secondary ?? ""
            }
        }
    }
}
