import QtQuick
import QtQuick.Layouts
import Vantoro

// Off the desktop: where to get the desktop program, whose advanced mode needs it. Framed, it
// is a card of its own; unframed, it sits inside the page's.
Item {
    id: root

    property bool framed: true
    property real outerMargin: 0

    signal downloadTapped()

    objectName: "copilotClientDownloadPanel"
    implicitWidth: frame.implicitWidth + 2 * outerMargin
    implicitHeight: frame.implicitHeight + 2 * outerMargin

    AppCard {
        id: frame

        x: root.outerMargin
        y: root.outerMargin
        width: root.width - 2 * root.outerMargin
        padding: root.framed ? 16 : 0
        radius: 16
        fillColor: root.framed ? Theme.surface : "transparent"
        borderColor: root.framed ? Theme.strongLine : "transparent"

        ColumnLayout {
            width: parent.width
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                IconTile {
                    iconName: "download"
                }

                AppText {
                    objectName: "copilotDownloadTitle"
                    Layout.fillWidth: true
                    //% "Desktop App"
                    text: qsTrId("home_download_title")
                    textStyle: AppTextStyle.TitleSmall
                    // One line: a wrapped title beside the icon kept the row at its narrowest
                    // height in the home's column.
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                AppButton {
                    objectName: "downloadMac"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: "Mac OS"
                    iconName: "apple"
                    variant: AppButtonVariant.Secondary
                    onClicked: root.downloadTapped()
                }

                AppButton {
                    objectName: "downloadWindows"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: "Windows"
                    iconName: "desktop_windows"
                    variant: AppButtonVariant.Secondary
                    onClicked: root.downloadTapped()
                }
            }

            AppText {
                objectName: "copilotDownloadMessage"
                Layout.fillWidth: true
                //% "Download the client to use advanced mode"
                text: qsTrId("home_download_message")
                textStyle: AppTextStyle.BodySmall
                wrapMode: Text.Wrap
            }
        }
    }
}
