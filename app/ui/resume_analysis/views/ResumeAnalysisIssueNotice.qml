import QtQuick
import QtQuick.Layouts
import Vantoro

// An amber box saying why the analysis cannot start yet, with a button when there is a fix.
Rectangle {
    id: root

    property string iconName: "info"
    property string title
    property string description
    property string buttonLabel

    signal buttonClicked

    implicitHeight: row.implicitHeight + 24
    radius: 12
    color: Theme.cautionFill
    Accessible.role: Accessible.AlertMessage
    Accessible.name: title.length > 0 ? title : description

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        AppIcon {
            Layout.alignment: Qt.AlignTop
            name: root.iconName
            size: 20
            color: Theme.caution
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            AppText {
                objectName: "resumeAnalysisIssueTitle"
                Layout.fillWidth: true
                visible: root.title.length > 0
                text: root.title
                font: Theme.scaled.font(15, Font.DemiBold)
                color: Theme.caution
                wrapMode: Text.Wrap
            }

            AppText {
                objectName: "resumeAnalysisIssueDescription"
                Layout.fillWidth: true
                visible: root.description.length > 0
                text: root.description
                textStyle: AppTextStyle.BodyMedium
                color: Theme.caution
                wrapMode: Text.Wrap
            }

            AppButton {
                objectName: "resumeAnalysisIssueButton"
                visible: root.buttonLabel.length > 0
                variant: AppButtonVariant.Text
                dense: true
                text: root.buttonLabel
                onClicked: root.buttonClicked()
            }
        }
    }
}
