import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The knowledge base: adding items by hand and the items page by page, in one body that can
// always be pulled down to reload, also when it is short or empty.
Rectangle {
    id: root

    required property KnowledgeBaseMainScreenModel viewModel
    readonly property KnowledgeBaseViewModel knowledgeBase: viewModel.knowledgeBase

    objectName: "knowledgeBaseMainScreen"
    color: Theme.pageBackground

    Binding {
        target: root.viewModel.importActions
        property: "expanded"
        value: root.AppLayout.usesExpandedContent
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            Layout.fillWidth: true
            //% "Knowledge base"
            title: qsTrId("knowledge_base_title")
            showBackButton: true
            bottomLine: true
            onBackRequested: root.viewModel.goBack()
        }

        Flickable {
            id: body

            objectName: "knowledge-base-scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: frame.implicitHeight
            boundsBehavior: Flickable.DragOverBounds
            // Pulled down even while its content is shorter than the view.
            flickableDirection: Flickable.VerticalFlick
            clip: true

            ScrollBar.vertical: AppScrollBar {}

            PullToRefresh {
                target: body
                refreshing: root.knowledgeBase.isRefreshing
                onRefreshRequested: root.viewModel.refresh()
            }

            ConstrainedContent {
                id: frame

                width: body.width
                maximumWidth: 760
                leftInset: 16
                rightInset: 16
                topInset: 16
                bottomInset: 24

                ColumnLayout {
                    id: column

                    width: frame.contentWidth
                    spacing: 8

                    KnowledgeImportButton {
                        importViewModel: root.viewModel.imports
                        onImportRequested: root.viewModel.importActions.importFile()
                    }

                    AppButton {
                        objectName: "knowledge-base-manual-add"
                        Layout.alignment: Qt.AlignHCenter
                        //% "Add manually"
                        text: qsTrId("knowledge_base_add_manually")
                        iconName: "add"
                        variant: AppButtonVariant.Text
                        enabled: root.knowledgeBase.hasLoaded
                        onClicked: root.viewModel.actions.addItem()
                    }

                    KnowledgeImportRecentSection {
                        Layout.fillWidth: true
                        viewModel: root.viewModel.imports
                        listRowsForReady: true
                        flushEdges: true
                        maxItems: 3
                        onOpenBatch: batchId => root.viewModel.importActions.openBatch(batchId)
                        onUploadAgain: root.viewModel.importActions.importFile()
                    }

                    AppText {
                        objectName: "knowledgeBaseHeading"
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                        //% "Knowledge item"
                        text: qsTrId("knowledge_base_items_heading")
                        textStyle: AppTextStyle.TitleSmall
                    }

                    KnowledgeBaseListSliver {
                        id: sliver

                        // Measured after the column has placed the list: bound, the rest would
                        // change inside the very pass that placed it, and the layout gives up.
                        function measureRest() {
                            restHeight = Math.max(160, body.height - y - frame.topInset - frame.bottomInset);
                        }

                        Layout.fillWidth: true
                        knowledgeBase: root.knowledgeBase
                        actions: root.viewModel.actions
                        view: body
                        onYChanged: Qt.callLater(measureRest)
                        Component.onCompleted: measureRest()

                        Connections {
                            target: body

                            function onHeightChanged() {
                                Qt.callLater(sliver.measureRest);
                            }
                        }
                    }
                }
            }
        }
    }
}
