import QtQuick
import Vantoro

// One resume drawn section by section; the embedding screen keeps one instance and changes
// only `layout`, so the edited copy survives a switch.
Item {
    id: root

    required property ResumeViewController controller
    property int layout: ResumeViewLayout.Compact

    anchors.fill: parent
}
