import QtQuick
import QtQuick.Layouts
import Vantoro

// A card's heading, the section title and its position, with the tile that deletes the card.
RowLayout {
    id: root

    property string heading

    signal deleteRequested()

    spacing: 8

    AppText {
        objectName: "resumeEditorCardHeading"
        Layout.fillWidth: true
        text: root.heading
        textStyle: AppTextStyle.TitleMedium
        elide: Text.ElideRight
    }

    ResumeEditorDeleteButton {
        objectName: "resumeEditorCardDelete"
        onClicked: root.deleteRequested()
    }
}
