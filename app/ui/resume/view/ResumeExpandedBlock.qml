import QtQuick
import QtQuick.Layouts
import Vantoro

// One section of the expanded document: icon, title and pencil over a rule, then the body.
Column {
    id: root

    property string sectionId
    property string iconName
    property string title
    property bool editable: false
    default property alias body: bodyHolder.data

    signal edit()

    objectName: "resumeExpandedBlock_" + sectionId
    spacing: 12

    RowLayout {
        width: root.width
        spacing: 10

        AppIcon {
            name: root.iconName
            size: 20
            color: Theme.accent
        }

        Text {
            objectName: "resumeBlockTitle_" + root.sectionId
            Layout.fillWidth: true
            text: root.title
            font: Theme.scaled.font(18, Font.Bold)
            color: Theme.ink
            elide: Text.ElideRight
            maximumLineCount: 1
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

    Rectangle {
        width: root.width
        height: 1
        color: Theme.line
    }

    Item {
        id: bodyHolder

        width: root.width
        implicitHeight: childrenRect.height
        height: implicitHeight
    }
}
