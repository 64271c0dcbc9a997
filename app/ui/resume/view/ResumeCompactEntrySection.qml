import QtQuick
import QtQuick.Layouts
import Vantoro

// A list section of the compact layout: left out when it has no entries; the pencil and every
// card open the editor of the whole list.
ColumnLayout {
    id: root

    property string sectionId
    property string title
    property var entries: []
    property bool isProject: false
    property bool editable: false

    signal edit()

    objectName: "resumeSection_" + sectionId
    Layout.fillWidth: true
    visible: entries.length > 0
    spacing: 12

    ResumeSectionHeader {
        Layout.fillWidth: true
        sectionId: root.sectionId
        title: root.title
        editable: root.editable
        onEdit: root.edit()
    }

    Repeater {
        model: root.entries

        ResumeCompactEntryCard {
            required property var modelData
            required property int index

            objectName: "resumeEntryCard_" + root.sectionId + "_" + index
            Layout.fillWidth: true
            entry: modelData
            isProject: root.isProject
            tappable: root.editable
            onClicked: root.edit()
        }
    }
}
