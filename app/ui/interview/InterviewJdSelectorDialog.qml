import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The finished job-description analyses to attach to the interview: closes with a row's index,
// with "create" for a new analysis, and without a value for "Back" or a tap outside.
AdaptiveAppDialog {
    id: root

    required property InterviewJdSelectorModel viewModel

    objectName: "interviewJdSelectorDialog"
    //% "Select a JD for interview"
    title: qsTrId("interview_jd_selector_title")
    iconName: "work"
    showCloseButton: false

    Component {
        id: selectedMark

        AppIcon {
            name: "check_circle"
            color: Theme.accent
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 420
        implicitHeight: list.visible ? Math.min(list.contentHeight, 360) : 160

        Spinner {
            objectName: "interviewJdSelectorSpinner"
            anchors.centerIn: parent
            visible: root.viewModel.loading
        }

        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width
            visible: root.viewModel.failed
            spacing: Theme.spacingMd

            AppText {
                Layout.alignment: Qt.AlignHCenter
                //% "Failed to load"
                text: qsTrId("core_load_failed")
            }
            AppButton {
                objectName: "interviewJdSelectorRetry"
                Layout.alignment: Qt.AlignHCenter
                variant: AppButtonVariant.Secondary
                dense: true
                //% "Retry"
                text: qsTrId("core_retry")
                onClicked: root.viewModel.retry()
            }
        }

        ColumnLayout {
            objectName: "interviewJdSelectorEmpty"
            anchors.centerIn: parent
            width: parent.width
            visible: !root.viewModel.loading && !root.viewModel.failed && root.viewModel.rows.length === 0
            spacing: Theme.spacingSm

            AppText {
                Layout.alignment: Qt.AlignHCenter
                //% "No completed JD analyses"
                text: qsTrId("interview_jd_selector_empty")
            }
            AppText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Theme.mutedText
                //% "Create and complete a JD analysis before attaching it to an interview."
                text: qsTrId("interview_jd_selector_empty_hint")
            }
        }

        ListView {
            id: list

            objectName: "interviewJdSelectorList"
            anchors.fill: parent
            visible: !root.viewModel.loading && !root.viewModel.failed && root.viewModel.rows.length > 0
            clip: true
            spacing: Theme.spacingXs
            model: root.viewModel.rows
            ScrollBar.vertical: AppScrollBar {}

            delegate: AppListRow {
                required property var modelData
                required property int index

                objectName: "interviewJdRow_" + index
                width: ListView.view.width
                iconName: "work"
                title: modelData.title
                //% "Current JD is not in the completed list"
                subtitle: modelData.missingFromList ? qsTrId("interview_jd_selector_missing")
                                                      //% "Completed"
                                                    : qsTrId("interview_jd_selector_completed")
                tappable: true
                trailing: modelData.selected ? selectedMark : null
                onClicked: root.closeWith(index)
            }
        }
    }

    actions: [
        AppButton {
            objectName: "interviewJdSelectorCreate"
            //% "Create JD analysis"
            text: qsTrId("interview_jd_selector_create")
            variant: AppButtonVariant.Text
            dense: true
            onClicked: root.closeWith("create")
        },
        AppButton {
            objectName: "interviewJdSelectorBack"
            //% "Back"
            text: qsTrId("core_back")
            variant: AppButtonVariant.Text
            dense: true
            onClicked: root.close()
        }
    ]
}
