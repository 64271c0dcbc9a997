import QtQuick
import QtQuick.Layouts
import Vantoro

// The processing-region picker over wide windows; closes once a region is chosen.
AdaptiveAppDialog {
    id: root

    required property InterviewEdgeNodePickerModel viewModel

    objectName: "edgeNodePickerDialog"
    //% "Select region"
    title: qsTrId("interview_region_picker_title")
    iconName: "hub"
    maximumWidth: 620
    maximumHeight: 700

    Connections {
        target: root.viewModel

        function onCloseRequested() {
            root.close();
        }
    }

    InterviewEdgeNodeList {
        Layout.fillWidth: true
        Layout.preferredWidth: 540
        Layout.preferredHeight: 480
        model: root.viewModel
    }
}
