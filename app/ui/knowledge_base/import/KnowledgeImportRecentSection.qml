import QtQuick
import QtQuick.Layouts
import Vantoro

// The latest import batches, kept current while the section is on screen: a header with a
// spinner while the list refreshes, a failure row with "Retry", and one row per batch. It
// takes no space when it has nothing to show.
ColumnLayout {
    id: root

    required property KnowledgeImportViewModel viewModel
    // Ready batches as plain list rows (the screen) or as cards (the panel).
    property bool listRowsForReady: false
    // No side inset: the host's content already has one.
    property bool flushEdges: false
    property int maxItems: 3
    readonly property real sideInset: flushEdges ? 0 : 12

    signal openBatch(var batchId)
    signal uploadAgain()

    objectName: "knowledgeImportRecentSection"
    visible: !recent.isEmpty
    spacing: 0

    KnowledgeImportRecentRows {
        id: recent

        viewModel: root.viewModel
        maxItems: root.maxItems
        listRowsForReady: root.listRowsForReady
        language: Qt.uiLanguage
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 12
        Layout.leftMargin: root.sideInset
        Layout.rightMargin: root.sideInset
        Layout.bottomMargin: 4
        spacing: 8

        AppText {
            objectName: "knowledgeImportRecentTitle"
            Layout.fillWidth: true
            //% "Recent imports"
            text: qsTrId("knowledge_import_recent_title")
            textStyle: AppTextStyle.TitleSmall
        }

        Spinner {
            objectName: "knowledgeImportRecentSpinner"
            visible: recent.isRefreshing
            implicitWidth: 16
            implicitHeight: 16
            color: Theme.accent
        }
    }

    RowLayout {
        objectName: "knowledgeImportRecentFailure"
        Layout.fillWidth: true
        Layout.leftMargin: root.sideInset
        Layout.rightMargin: root.sideInset
        visible: recent.hasError
        spacing: 8

        AppIcon {
            name: "cloud_off"
            size: 18
            color: Theme.mutedText
        }

        AppText {
            Layout.fillWidth: true
            text: qsTrId("core_load_failed")
            color: Theme.mutedText
        }

        AppButton {
            objectName: "knowledgeImportRecentRetry"
            variant: AppButtonVariant.Text
            dense: true
            enabled: !recent.isRefreshing
            text: qsTrId("core_retry")
            onClicked: recent.retry()
        }
    }

    Repeater {
        model: recent

        delegate: ColumnLayout {
            id: entry

            required property int index
            required property var batchId
            required property string title
            required property string subtitle
            required property string statusLabel
            required property int statusTone
            required property string createdText
            required property string countText
            required property bool active
            required property bool succeeded
            required property bool failed
            required property bool showsFailureLine
            required property bool listForm

            Layout.fillWidth: true
            Layout.leftMargin: root.sideInset
            Layout.rightMargin: root.sideInset
            spacing: 0

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                visible: entry.index > 0
                color: Theme.line
            }

            KnowledgeImportBatchListRow {
                Layout.fillWidth: true
                visible: entry.listForm
                title: entry.title
                subtitle: entry.subtitle
                onClicked: root.openBatch(entry.batchId)
            }

            KnowledgeImportBatchCard {
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.bottomMargin: 10
                visible: !entry.listForm
                title: entry.title
                statusLabel: entry.statusLabel
                statusTone: entry.statusTone
                createdText: entry.createdText
                countText: entry.countText
                active: entry.active
                succeeded: entry.succeeded
                failed: entry.failed
                showsFailureLine: entry.showsFailureLine
                canUploadAgain: recent.canUploadAgain
                onOpenRequested: root.openBatch(entry.batchId)
                onUploadAgainRequested: root.uploadAgain()
            }
        }
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 4
        implicitHeight: 1
        color: Theme.line
    }
}
