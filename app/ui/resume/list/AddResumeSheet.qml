import QtQuick
import QtQuick.Layouts
import Vantoro

// Narrow windows ask how to add a resume in a sheet: it closes with "blank" or "import".
ConstrainedSettingsSheet {
    id: root

    property var result

    signal finished(var result)

    objectName: "addResumeSheet"
    title: qsTrId("resume_list_add")
    iconName: "note_add"
    onAboutToShow: result = undefined
    onClosed: finished(result)

    AddResumeChoices {
        Layout.fillWidth: true
        onChosen: choice => {
            root.result = choice;
            root.close();
        }
    }
}
