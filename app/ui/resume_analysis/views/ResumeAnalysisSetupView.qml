import QtQuick
import QtQuick.Layouts
import Vantoro

// Before an analysis: what it does, the tier to choose, why it cannot start yet, and the
// start button; the summary shares the footer's row with the button from 520 wide.
Item {
    id: root

    required property ResumeAnalysisWorkspacePresenter presenter
    readonly property bool footerInRow: width >= 520

    objectName: "resumeAnalysisSetup"
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Grouping
    Accessible.name: title.text

    ColumnLayout {
        id: column

        width: parent.width
        spacing: 16

        AppText {
            id: title

            Layout.fillWidth: true
            //% "Interviewer view"
            text: qsTrId("resume_analysis_view_interviewer_view")
            font: Theme.scaled.serif(28)
            color: Theme.ink
            wrapMode: Text.Wrap
        }

        AppText {
            Layout.fillWidth: true
            //% "See what interviewers are most likely to probe and which experiences truly hold up."
            text: qsTrId("resume_analysis_view_setup_lead")
            textStyle: AppTextStyle.BodyLarge
            color: Theme.mutedText
            wrapMode: Text.Wrap
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            AppIcon {
                name: "lock"
                size: 16
                color: Theme.hint
            }

            AppText {
                Layout.fillWidth: true
                //% "Analysis only reads this resume and never changes its content"
                text: qsTrId("resume_analysis_view_read_only")
                textStyle: AppTextStyle.BodySmall
                color: Theme.hint
                wrapMode: Text.Wrap
            }
        }

        AppText {
            Layout.fillWidth: true
            Layout.topMargin: 8
            //% "Choose how to analyze"
            text: qsTrId("resume_analysis_view_tier_heading")
            textStyle: AppTextStyle.TitleSmall
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: options.implicitHeight
            radius: 12
            color: Theme.surface
            border.width: 1
            border.color: Theme.line
            clip: true

            Loader {
                id: options

                width: parent.width
                sourceComponent: root.presenter.options === ResumeAnalysisWorkspacePresenter.OptionsChoice
                    ? tiers : root.presenter.options === ResumeAnalysisWorkspacePresenter.OptionsLoading
                    ? optionsLoading : optionsFailed
            }
        }

        ResumeAnalysisIssueNotice {
            objectName: "resumeAnalysisUnsavedNotice"
            Layout.fillWidth: true
            visible: root.presenter.resumeSaveFailed
            iconName: "cloud_off"
            //% "Your latest changes are not saved"
            title: qsTrId("resume_analysis_view_unsaved_title")
            //% "Retry saving before analysis so the report includes your latest edits."
            description: qsTrId("resume_analysis_view_unsaved_hint")
            //% "Retry save"
            buttonLabel: qsTrId("resume_analysis_view_retry_save")
            onButtonClicked: root.presenter.retrySave()
        }

        ResumeAnalysisIssueNotice {
            objectName: "resumeAnalysisSetupIssue"
            Layout.fillWidth: true
            visible: root.presenter.issueTitle.length > 0 || root.presenter.issueDescription.length > 0
            title: root.presenter.issueTitle
            description: root.presenter.issueDescription
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 8
            implicitHeight: 1
            color: Theme.line
        }

        GridLayout {
            objectName: "resumeAnalysisSetupFooter"
            Layout.fillWidth: true
            columns: root.footerInRow ? 2 : 1
            columnSpacing: 16
            rowSpacing: 12

            AppText {
                objectName: "resumeAnalysisSelectedSummary"
                Layout.fillWidth: true
                visible: text.length > 0
                text: root.presenter.selectedSummary
                textStyle: AppTextStyle.BodyMedium
                color: Theme.mutedText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }

            Item {
                Layout.fillWidth: true
                visible: root.footerInRow && root.presenter.selectedSummary.length === 0
            }

            AppButton {
                objectName: "resumeAnalysisStart"
                Layout.fillWidth: !root.footerInRow
                text: root.presenter.startLabel
                enabled: root.presenter.startEnabled
                loading: root.presenter.isStarting
                onClicked: root.presenter.start()
            }
        }
    }

    Component {
        id: tiers

        Column {
            objectName: "resumeAnalysisTiers"
            Accessible.role: Accessible.Grouping
            Accessible.name: qsTrId("resume_analysis_view_tier_heading")

            Repeater {
                model: root.presenter.tierOptions

                Column {
                    required property var modelData
                    required property int index

                    width: parent.width

                    Rectangle {
                        visible: parent.index > 0
                        width: parent.width
                        height: 1
                        color: Theme.line
                    }

                    ResumeAnalysisTierRow {
                        objectName: "resumeAnalysisTier-" + parent.modelData.tier
                        width: parent.width
                        name: parent.modelData.name
                        description: parent.modelData.description
                        duration: parent.modelData.duration
                        chosen: parent.modelData.tier === root.presenter.selectedTier
                        onClicked: root.presenter.chooseTier(parent.modelData.tier)
                    }
                }
            }
        }
    }

    Component {
        id: optionsLoading

        Item {
            objectName: "resumeAnalysisOptionsLoading"
            implicitHeight: 112

            Row {
                anchors.centerIn: parent
                spacing: 10

                Spinner {
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.accent
                }

                AppText {
                    text: qsTrId("resume_analysis_view_preparing")
                    textStyle: AppTextStyle.BodyMedium
                    color: Theme.mutedText
                }
            }
        }
    }

    Component {
        id: optionsFailed

        Item {
            objectName: "resumeAnalysisOptionsFailed"
            implicitHeight: Math.max(112, failedColumn.implicitHeight + 32)

            Column {
                id: failedColumn

                anchors.centerIn: parent
                width: parent.width - 32
                spacing: 8

                AppText {
                    width: parent.width
                    //% "Analysis options could not be loaded"
                    text: qsTrId("resume_analysis_view_options_failed")
                    textStyle: AppTextStyle.BodyMedium
                    color: Theme.mutedText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }

                AppButton {
                    objectName: "resumeAnalysisRetryOptions"
                    anchors.horizontalCenter: parent.horizontalCenter
                    variant: AppButtonVariant.Secondary
                    dense: true
                    text: qsTrId("resume_analysis_view_try_again")
                    onClicked: root.presenter.retryOptions()
                }
            }
        }
    }
}
