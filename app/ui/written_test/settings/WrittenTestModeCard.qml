import QtQuick
import QtQuick.Layouts
import Vantoro

// The question mode: general or algorithm, side by side. It is not stored.
AppCard {
    id: root

    required property WrittenTestSettingsScreenModel model

    objectName: "writtenTestModeCard"
    radius: 16
    padding: 16

    RowLayout {
        width: parent.width
        spacing: 12

        WrittenTestChoiceTile {
            objectName: "writtenTestModeGeneral"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            //% "General"
            text: qsTrId("written_test_mode_general")
            chosen: !root.model.algorithmMode
            onClicked: root.model.setAlgorithmMode(false)
        }

        WrittenTestChoiceTile {
            objectName: "writtenTestModeAlgorithm"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            //% "Algorithm"
            text: qsTrId("written_test_mode_algorithm")
            chosen: root.model.algorithmMode
            onClicked: root.model.setAlgorithmMode(true)
        }
    }
}
