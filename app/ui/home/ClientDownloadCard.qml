import QtQuick
import QtQuick.Layouts
import Vantoro

// Off the desktop: where to get the desktop program.
AppCard {
    id: root

    signal downloadTapped()

    objectName: "clientDownloadCard"
    radius: 16
    borderColor: Theme.strongLine

    ColumnLayout {
        width: parent.width
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            IconTile {
                iconName: "download"
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                AppText {
                    Layout.fillWidth: true
                    //% "Desktop App"
                    text: qsTrId("home_download_title")
                    textStyle: AppTextStyle.TitleSmall
                }

                AppText {
                    Layout.fillWidth: true
                    //% "Download the client to use advanced mode"
                    text: qsTrId("home_download_message")
                    textStyle: AppTextStyle.BodySmall
                    wrapMode: Text.Wrap
                }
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
    }
}
