import QtQuick
import QtQuick.Layouts
import Vantoro

// The two ways to add a resume.
ColumnLayout {
    id: choices

    signal chosen(string choice)

    spacing: 0

    AppListRow {
        objectName: "addResumeBlank"
        Layout.fillWidth: true
        iconName: "edit_note"
        //% "Create blank resume"
        title: qsTrId("resume_list_add_blank")
        tappable: true
        onClicked: choices.chosen("blank")
    }

    AppListDivider {
        Layout.fillWidth: true
    }

    AppListRow {
        objectName: "addResumeImport"
        Layout.fillWidth: true
        iconName: "upload_file"
        title: qsTrId("resume_list_add_import")
        tappable: true
        onClicked: choices.chosen("import")
    }
}
