import QtQuick
import QtQuick.Layouts
import Vantoro

// A batch as a card: a tile by status, the file, its badge, time and count, and the button the
// status offers ("Review results" when ready, "Upload again" when failed, none while it runs),
// beside the text or, on a narrow card, under it.
GridLayout {
    id: root

    required property string title
    required property string statusLabel
    required property int statusTone
    required property string createdText
    required property string countText
    required property bool active
    required property bool succeeded
    required property bool failed
    required property bool showsFailureLine
    property bool canUploadAgain: true

    signal openRequested()
    signal uploadAgainRequested()

    // The text keeps at least as much width as the button beside it.
    readonly property bool buttonBeside: width >= 38 + columnSpacing * 2 + 2 * Math.max(review.implicitWidth,
                                                                                        uploadAgain.implicitWidth)

    objectName: "knowledgeImportBatchCard"
    columns: buttonBeside ? 3 : 2
    columnSpacing: 12
    rowSpacing: 8

    Rectangle {
        Layout.row: 0
        Layout.column: 0
        Layout.alignment: Qt.AlignTop
        implicitWidth: 38
        implicitHeight: 38
        radius: 8
        color: root.failed ? Qt.rgba(Theme.danger.r, Theme.danger.g, Theme.danger.b, 0.1) : Theme.tileFill

        Spinner {
            objectName: "knowledgeImportBatchSpinner"
            anchors.centerIn: parent
            visible: root.active
            implicitWidth: 18
            implicitHeight: 18
            color: Theme.accent
        }

        AppIcon {
            anchors.centerIn: parent
            visible: !root.active
            name: root.failed ? "error_outline" : "description"
            color: root.failed ? Theme.danger : Theme.ink
        }
    }

    ColumnLayout {
        Layout.row: 0
        Layout.column: 1
        Layout.fillWidth: true
        spacing: 6

        AppText {
            objectName: "knowledgeImportBatchTitle"
            Layout.fillWidth: true
            text: root.title
            textStyle: AppTextStyle.TitleSmall
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        Flow {
            Layout.fillWidth: true
            spacing: 8

            AppBadge {
                objectName: "knowledgeImportBatchStatus"
                text: root.statusLabel
                tone: root.statusTone
            }

            AppText {
                objectName: "knowledgeImportBatchCreated"
                visible: root.createdText.length > 0
                // Level with the badge's text.
                topPadding: 4
                text: root.createdText
                textStyle: AppTextStyle.BodySmall
                color: Theme.mutedText
            }

            AppText {
                objectName: "knowledgeImportBatchCount"
                visible: root.succeeded
                topPadding: 4
                text: root.countText
                textStyle: AppTextStyle.BodySmall
                color: Theme.mutedText
            }
        }

        AppText {
            objectName: "knowledgeImportBatchFailure"
            Layout.fillWidth: true
            visible: root.showsFailureLine
            //% "File import failed. Try again."
            text: qsTrId("knowledge_import_failed")
            textStyle: AppTextStyle.BodySmall
            color: Theme.danger
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
        }
    }

    AppButton {
        id: review

        objectName: "knowledgeImportBatchReview"
        Layout.row: root.buttonBeside ? 0 : 1
        Layout.column: root.buttonBeside ? 2 : 1
        Layout.alignment: root.buttonBeside ? Qt.AlignVCenter : Qt.AlignLeft
        Layout.maximumWidth: root.width - 50
        visible: root.succeeded
        dense: true
        //% "Review results"
        text: qsTrId("knowledge_import_review_results")
        onClicked: root.openRequested()
    }

    AppButton {
        id: uploadAgain

        objectName: "knowledgeImportBatchUploadAgain"
        Layout.row: root.buttonBeside ? 0 : 1
        Layout.column: root.buttonBeside ? 2 : 1
        Layout.alignment: root.buttonBeside ? Qt.AlignVCenter : Qt.AlignLeft
        Layout.maximumWidth: root.width - 50
        visible: root.failed
        enabled: root.canUploadAgain
        variant: AppButtonVariant.Secondary
        dense: true
        //% "Upload again"
        text: qsTrId("knowledge_import_upload_again")
        onClicked: root.uploadAgainRequested()
    }
}
