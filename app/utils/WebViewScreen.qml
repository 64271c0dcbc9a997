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

        EmbeddedWebView {
            viewModel: root.viewModel
        }
    }

    Component {
        id: openedExternally

        Item {
            Component.onCompleted: root.viewModel.openInBrowser()

            ColumnLayout {
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 480)
                spacing: 12

                AppText {
                    objectName: "webViewOpenedExternally"
                    Layout.fillWidth: true
                    textStyle: AppTextStyle.TitleMedium
                    text: root.viewModel.openedExternallyText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }

                AppText {
                    Layout.fillWidth: true
                    textStyle: AppTextStyle.BodySmall
                    text: root.viewModel.retryHintText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }

                AppButton {
                    objectName: "webViewOpenInBrowser"
                    Layout.alignment: Qt.AlignHCenter
                    variant: AppButtonVariant.Text
                    text: root.viewModel.openInBrowserLabel
                    onClicked: root.viewModel.openInBrowser()
                }
            }
        }
    }
}
