import QtQuick
import QtQuick.Layouts
import Vantoro

// Wide windows ask how to add a resume in a dialog: it closes with "blank" or "import".
AdaptiveAppDialog {
    id: root

    objectName: "addResumeDialog"
    //% "Add resume"
    title: qsTrId("resume_list_add")
    iconName: "note_add"
    maximumWidth: 460

    AddResumeChoices {
        Layout.preferredWidth: 380
        Layout.fillWidth: true
        onChosen: choice => root.closeWith(choice)
    }
}
