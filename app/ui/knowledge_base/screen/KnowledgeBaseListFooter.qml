import QtQuick
import QtQuick.Layouts
import Vantoro

// The last row while more pages exist: it asks for the next page once it is scrolled into
// view, at most once per frame, and turns into "Retry" after a failed page.
Item {
    id: root

    required property KnowledgeBaseViewModel knowledgeBase
    // The scrolling body the row sits in.
    required property Flickable view
    // The panel says what it waits for; the screen shows the spinner alone.
    property bool showsLoadingText: false
    readonly property bool failed: knowledgeBase.hasLoadMoreError

    function requestNextPage() {
        if (!visible || failed || view === null)
            return;
        const top = mapToItem(view.contentItem, 0, 0).y;
        if (top < view.contentY + view.height)
            knowledgeBase.loadMoreQaPairs();
    }

    function requestLater() {
        Qt.callLater(root.requestNextPage);
    }

    objectName: "knowledgeBaseListFooter"
    implicitHeight: failed ? retry.implicitHeight + 16 : waiting.implicitHeight + 36
    onVisibleChanged: requestLater()
    Component.onCompleted: requestLater()

    Connections {
        target: root.view

        function onContentYChanged() {
            root.requestLater();
        }

        function onHeightChanged() {
            root.requestLater();
        }
    }

    Connections {
        target: root.knowledgeBase

        function onChanged() {
            root.requestLater();
        }
    }

    ColumnLayout {
        id: waiting

        objectName: "knowledgeBaseListLoading"
        anchors.centerIn: parent
        visible: !root.failed
        spacing: 8

        Spinner {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 24
            implicitHeight: 24
            color: Theme.accent
        }

        AppText {
            Layout.alignment: Qt.AlignHCenter
            visible: root.showsLoadingText
            // Shown in Chinese whatever the language.
            text: "正在加载中"
            textStyle: AppTextStyle.BodySmall
            color: Theme.mutedText
        }
    }

    AppButton {
        id: retry

        objectName: "knowledgeBaseListRetry"
        anchors.centerIn: parent
        visible: root.failed
        text: qsTrId("core_retry")
        iconName: "refresh"
        variant: AppButtonVariant.Text
        dense: true
        onClicked: root.knowledgeBase.retryLoadMoreQaPairs()
    }
}
