import QtQuick
import QtQuick.Layouts
import Vantoro

// A section's title line in the compact layout, with the pencil when the section can be edited.
RowLayout {
    id: root

    property string title
    property string sectionId
    property bool editable: false

    signal edit()

    spacing: 8

    Text {
        objectName: "resumeSectionTitle_" + root.sectionId
        Layout.fillWidth: true
        text: root.title
        font: Theme.scaled.font(17, Font.Bold)
        color: Theme.ink
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    ResumeEditButton {
        objectName: "resumeSectionEdit_" + root.sectionId
        visible: root.editable
        //% "Edit"
        Accessible.name: qsTrId("resume_view_edit")
        onClicked: root.edit()
    }
}
