import QtQuick
import QtQuick.Layouts
import Vantoro

// The processing-region picker as a full page below the wide layout.
Rectangle {
    id: root

    required property InterviewEdgeNodePickerModel viewModel

    objectName: "edgeNodePickerPage"
    color: Theme.pageBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            Layout.fillWidth: true
            title: qsTrId("interview_region_picker_title")
            showBackButton: true
            bottomLine: true
            // Going back chooses nothing.
            onBackRequested: root.viewModel.cancel()
        }

        InterviewEdgeNodeList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 16
            model: root.viewModel
        }
    }
}
