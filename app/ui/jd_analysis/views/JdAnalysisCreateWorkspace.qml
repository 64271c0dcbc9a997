import QtQuick
import QtQuick.Layouts
import Vantoro

// The wide layout's form for a new analysis: the job description, the tier chips and the
// screenshot button, the screenshots, the message, and the start button at the right.
AppCard {
    id: root

    required property JdAnalysisScreenModel screen
    readonly property JdAnalysisViewModel viewModel: screen.viewModel

    objectName: "jdAnalysisCreateWorkspace"
    radius: 16
    padding: 20

    JdAnalysisFormPresenter {
        id: formPresenter

        viewModel: root.viewModel
    }

    ColumnLayout {
        width: parent.width
        spacing: 16

        AppText {
            Layout.fillWidth: true
            text: qsTrId("jd_analysis_screen_new")
            textStyle: AppTextStyle.TitleLarge
        }

        AppText {
            Layout.fillWidth: true
            text: qsTrId("jd_analysis_screen_field_label")
            textStyle: AppTextStyle.LabelLarge
        }

        AppTextArea {
            id: draft

            Layout.fillWidth: true
            fieldObjectName: "jdAnalysisDraftField"
            minimumLines: 12
            maximumLines: 18
            placeholderText: qsTrId("jd_analysis_screen_field_hint")
            // The draft survives a trip to a report and back.
            text: root.viewModel.draftText
        }

        Connections {
            target: draft.field

            function onTextChanged() {
                root.viewModel.draftText = draft.field.text
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: 8

            Repeater {
                model: formPresenter.tiers

                JdAnalysisTierChip {
                    required property int index
                    required property string label

                    objectName: "jdAnalysisTierChip"
                    text: label
                    chosen: index === formPresenter.selectedTierIndex
                    onClicked: formPresenter.chooseTier(index)
                }
            }

            AppButton {
                objectName: "jdAnalysisUpload"
                variant: AppButtonVariant.Secondary
                dense: true
                iconName: "image"
                enabled: !formPresenter.hasUploadingImages && !root.screen.picking
                text: qsTrId("jd_analysis_screen_upload")
                onClicked: root.screen.requestPickImage()
            }
        }

        JdAnalysisImageChips {
            Layout.fillWidth: true
            form: formPresenter
        }

        AppText {
            objectName: "jdAnalysisError"
            Layout.fillWidth: true
            visible: text.length > 0
            text: root.viewModel.lastError
            textStyle: AppTextStyle.BodyMedium
            color: Theme.danger
            wrapMode: Text.Wrap
        }

        AppButton {
            objectName: "jdAnalysisStart"
            Layout.alignment: Qt.AlignRight
            iconName: "auto_awesome"
            loading: root.viewModel.isSubmitting
            text: root.viewModel.isSubmitting ? qsTrId("jd_analysis_screen_creating") : qsTrId("jd_analysis_screen_start")
            onClicked: formPresenter.startAnalysis()
        }
    }
}
