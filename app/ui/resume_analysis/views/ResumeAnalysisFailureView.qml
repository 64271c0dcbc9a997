import QtQuick
import QtQuick.Layouts
import Vantoro

// Why the analysis tab cannot show what was asked, with a way forward: an amber mark, the
// title, the description and the buttons, side by side from 420 wide, stacked below.
Item {
    id: root

    property string title
    property string description
    property string primaryLabel
    property bool hasPreviousReport: false
    readonly property bool sideBySide: width >= 420

    signal primaryClicked
    signal previousReportClicked

    objectName: "resumeAnalysisFailure"
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.AlertMessage
    Accessible.name: title

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 24
            implicitWidth: 56
            implicitHeight: 56
            radius: 28
            color: Theme.cautionFill

            AppIcon {
                anchors.centerIn: parent
                name: "error"
                size: 28
                color: Theme.caution
            }
        }

        AppText {
            objectName: "resumeAnalysisFailureTitle"
            Layout.fillWidth: true
            text: root.title
            textStyle: AppTextStyle.TitleSmall
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        AppText {
            objectName: "resumeAnalysisFailureDescription"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(520, column.width)
            visible: root.description.length > 0
            text: root.description
            textStyle: AppTextStyle.BodyMedium
            color: Theme.mutedText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        GridLayout {
            objectName: "resumeAnalysisFailureButtons"
            Layout.topMargin: 8
            Layout.alignment: root.sideBySide ? Qt.AlignHCenter : Qt.AlignLeft
            Layout.fillWidth: !root.sideBySide
            columns: root.sideBySide ? 2 : 1
            columnSpacing: 8
            rowSpacing: 8

            AppButton {
                objectName: "resumeAnalysisFailurePrimary"
                Layout.fillWidth: !root.sideBySide
                text: root.primaryLabel
                iconName: "refresh"
                onClicked: root.primaryClicked()
            }

            AppButton {
                objectName: "resumeAnalysisFailurePrevious"
                Layout.fillWidth: !root.sideBySide
                visible: root.hasPreviousReport
                variant: AppButtonVariant.Secondary
                //% "View previous report"
                text: qsTrId("resume_analysis_view_previous_report")
                iconName: "history"
                onClicked: root.previousReportClicked()
            }
        }
    }
}
