import QtQuick
import QtQuick.Layouts
import Vantoro

// A page of the product's web site under the app's top bar.
Rectangle {
    id: root

    required property WebViewScreenModel viewModel

    color: Theme.surface

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            objectName: "webViewScreenBar"
            Layout.fillWidth: true
            title: root.viewModel.title
            showBackButton: true
            bottomLine: true
            onBackRequested: root.viewModel.close()
        }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: root.viewModel.embedded ? embedded : openedExternally
        }
    }

    Component {
        id: embedded

        Item {
            WebPageView {
                objectName: "embeddedWebView"
                anchors.fill: parent
                visible: !root.viewModel.loadFailed
                page: root.viewModel.page
            }

            WebPageNotice {
                objectName: "webViewLoadFailed"
                anchors.fill: parent
                visible: root.viewModel.loadFailed
                //% "This page can't be opened"
                title: qsTrId("web_page_failed_title")
                text: root.viewModel.failureText
                //% "Retry"
                actionText: qsTrId("core_retry")
                actionName: "webViewRetry"
                onActionClicked: root.viewModel.retry()
            }
        }
    }

    Component {
        id: openedExternally

        WebPageNotice {
            objectName: "webViewOpenedExternally"
            title: root.viewModel.openedExternallyText
            text: root.viewModel.retryHintText
            //% "Open in browser"
            actionText: qsTrId("web_page_open_in_browser")
            actionName: "webViewOpenInBrowser"
            Component.onCompleted: root.viewModel.openInBrowser()
            onActionClicked: root.viewModel.openInBrowser()
        }
    }
}
