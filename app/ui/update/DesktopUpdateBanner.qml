import QtQuick
import QtQuick.Layouts
import Vantoro

// An inline card with the desktop self-update's state and its next step.
AppCard {
    id: banner

    required property DesktopUpdateBannerModel viewModel
    signal laterClicked()

    objectName: "desktopUpdateBanner"
    implicitWidth: 360
    implicitHeight: content.implicitHeight + 2 * Theme.spacingMd
    clip: true

    Rectangle {
        width: 4
        color: Theme.accent
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
    }

    ColumnLayout {
        id: content
        anchors { fill: parent; margins: Theme.spacingMd; leftMargin: Theme.spacingMd + 4 }
        spacing: Theme.spacingSm

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingSm

            AppIcon {
                name: banner.viewModel.isError ? "error" : "system_update"
                color: Theme.accent
                Layout.alignment: Qt.AlignTop
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                AppText {
                    objectName: "bannerTitle"
                    text: banner.viewModel.title
                    textStyle: AppTextStyle.TitleSmall
                    font.bold: true
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                AppText {
                    objectName: "bannerSubtitle"
                    visible: text.length > 0
                    text: banner.viewModel.subtitle
                    textStyle: AppTextStyle.BodySmall
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }
            AppButton {
                objectName: "bannerAction"
                visible: banner.viewModel.actionLabel.length > 0
                text: banner.viewModel.actionLabel
                dense: true
                onClicked: banner.viewModel.runAction()
            }
        }
        Rectangle {
            objectName: "bannerProgress"
            visible: banner.viewModel.showProgress
            implicitHeight: 4
            radius: 2
            color: Theme.line
            clip: true
            Layout.fillWidth: true

            Rectangle {
                visible: !banner.viewModel.indeterminate
                width: parent.width * banner.viewModel.progress
                height: parent.height
                radius: 2
                color: Theme.accent
            }
            // Without a known amount, a short segment runs across the track.
            Rectangle {
                id: runner
                visible: banner.viewModel.indeterminate
                width: parent.width * 0.3
                height: parent.height
                radius: 2
                color: Theme.accent

                NumberAnimation on x {
                    running: runner.visible
                    from: -runner.width
                    to: runner.parent.width
                    duration: 1200
                    loops: Animation.Infinite
                }
            }
        }
        AppButton {
            objectName: "bannerLater"
            visible: banner.viewModel.showLater
            text: qsTrId("update_later")
            variant: AppButtonVariant.Text
            dense: true
            Layout.alignment: Qt.AlignRight
            onClicked: banner.laterClicked()
        }
    }

    Component.onCompleted: Qt.callLater(banner.viewModel.start)
}
