import QtQuick
import QtQuick.Layouts
import Vantoro

// Where the interview is processed.
InterviewSettingsSectionCard {
    id: root

    required property InterviewSettingsScreenModel model

    signal actionRequested(string action)

    objectName: "runtimeSection"

    InterviewSettingRow {
        objectName: "regionRow"
        Layout.fillWidth: true
        iconName: "hub"
        iconColor: root.model.regionAvailable ? Theme.accent : Theme.danger
        //% "Processing region"
        title: qsTrId("interview_settings_region_title")
        caption: root.model.regionName
        //% "Choose where audio and answers are processed for this interview"
        help: qsTrId("interview_settings_region_help")
        actionLabel: qsTrId("interview_settings_select")
        actionEnabled: true
        onActionTriggered: root.actionRequested("selectRegion")
    }
}
