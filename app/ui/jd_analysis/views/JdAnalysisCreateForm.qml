import QtQuick
import QtQuick.Layouts
import Vantoro

// The narrow new-analysis form: the pasted text, the tier, the screenshots, the message of
// the last failure and the button that starts the analysis. The field shows the draft, so a
// rebuilt page keeps what was typed.
AppCard {
    id: root

    required property JdAnalysisScreenModel screen
    readonly property JdAnalysisViewModel viewModel: screen.viewModel

    objectName: "jdAnalysisCreateForm"

    JdAnalysisFormPresenter {
        id: form

        viewModel: root.viewModel
    }

    ColumnLayout {
        width: parent.width
        spacing: 12

        AppText {
            Layout.fillWidth: true
            text: qsTrId("jd_analysis_screen_new")
            textStyle: AppTextStyle.TitleSmall
            color: Theme.ink
        }

        AppText {
            Layout.fillWidth: true
            //% "Job description"
            text: qsTrId("jd_analysis_screen_field_label")
            textStyle: AppTextStyle.LabelLarge
            color: Theme.ink
        }

        AppTextArea {
            Layout.fillWidth: true
            fieldObjectName: "jdAnalysisDraft"
            minimumLines: 5
            maximumLines: 9
            text: root.viewModel.draftText
            //% "Paste a job description or upload screenshots"
            placeholderText: qsTrId("jd_analysis_screen_field_hint")
            onTextChanged: root.viewModel.draftText = text
        }

        JdAnalysisTierPicker {
            Layout.fillWidth: true
            form: form
        }

        JdAnalysisImageRow {
            Layout.fillWidth: true
            form: form
            picking: root.screen.picking
            onPickRequested: root.screen.requestPickImage()
        }

        AppText {
            objectName: "jdAnalysisError"
            Layout.fillWidth: true
            visible: text.length > 0
            text: root.viewModel.lastError
            color: Theme.danger
            wrapMode: Text.Wrap
        }

        AppButton {
            objectName: "jdAnalysisStart"
            Layout.fillWidth: true
            //% "Creating"
            text: root.viewModel.isSubmitting ? qsTrId("jd_analysis_screen_creating")
                                                //% "Start analysis"
                                              : qsTrId("jd_analysis_screen_start")
            iconName: "auto_awesome"
            loading: root.viewModel.isSubmitting
            onClicked: form.startAnalysis()
        }
    }
}
