import QtQuick
import QtQuick.Layouts
import Vantoro

// What the review is of: the file, how much was extracted and how well, the extraction's notes,
// how many candidates are shown when not all are, what to do, and the selection with its
// "Select all" / "Clear selection".
ColumnLayout {
    id: root

    required property KnowledgeImportReviewModel viewModel

    spacing: 10

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        AppIcon {
            name: "picture_as_pdf"
            color: Theme.danger
        }

        AppText {
            objectName: "knowledgeImportReviewFile"
            Layout.fillWidth: true
            text: root.viewModel.fileName
            textStyle: AppTextStyle.TitleSmall
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        AppBadge {
            objectName: "knowledgeImportReviewExtracted"
            text: root.viewModel.extractedBadge
        }
    }

    Flow {
        Layout.fillWidth: true
        spacing: 8

        AppBadge {
            objectName: "knowledgeImportReviewQuality"
            text: root.viewModel.qualityBadge
            tone: root.viewModel.qualityTone
        }

        AppBadge {
            objectName: "knowledgeImportReviewWarnings"
            visible: text.length > 0
            text: root.viewModel.warningsBadge
            tone: AppBadgeTone.Warning
        }
    }

    AppText {
        objectName: "knowledgeImportReviewWarningsLine"
        Layout.fillWidth: true
        visible: text.length > 0
        text: root.viewModel.warningsLine
        textStyle: AppTextStyle.BodySmall
        color: Theme.mutedText
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        maximumLineCount: 2
    }

    AppText {
        objectName: "knowledgeImportReviewKept"
        Layout.fillWidth: true
        visible: text.length > 0
        text: root.viewModel.keptNotice
        textStyle: AppTextStyle.BodySmall
        color: Theme.caution
        wrapMode: Text.Wrap
    }

    AppText {
        Layout.fillWidth: true
        //% "Confirm matching keywords and reference answers before saving them."
        text: qsTrId("knowledge_import_review_instruction")
        wrapMode: Text.Wrap
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        AppBadge {
            objectName: "knowledgeImportReviewSelected"
            text: root.viewModel.selectedBadge
        }

        Item {
            Layout.fillWidth: true
        }

        AppButton {
            objectName: "knowledgeImportReviewToggleAll"
            variant: AppButtonVariant.Text
            dense: true
            enabled: root.viewModel.canToggleAll
            text: root.viewModel.toggleAllLabel
            onClicked: root.viewModel.toggleAll()
        }
    }
}
