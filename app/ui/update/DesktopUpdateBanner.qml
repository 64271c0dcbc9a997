import QtQuick
import QtQuick.Layouts
import Vantoro

// An inline card with the desktop self-update's state and its next step.
AppCard {
    id: banner

    required property DesktopUpdateBannerModel viewModel
    signal laterClicked()

    objectName: "desktopUpdateBanner"
    // The stripe runs along the card's edge; the content keeps its own margins.
    padding: 0
    implicitWidth: 360
    implicitHeight: content.implicitHeight + 2 * Theme.spacingMd
    clip: true

    // The left part of a card-shaped rectangle, so the stripe follows the rounded corners.
    Item {
        width: 4
        clip: true
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }

        Rectangle {
            width: 2 * banner.radius
            height: parent.height
            radius: banner.radius
            color: Theme.accent
        }
    }

    ColumnLayout {
        id: content
        anchors { fill: parent; margins: Theme.spacingMd; leftMargin: Theme.spacingMd + 4 }
        spacing: Theme.spacingSm

        // The button goes below the title unless both fit on one line, which keeps room for
        // the version.
        GridLayout {
            id: header

            readonly property bool buttonBeside: icon.implicitWidth + title.implicitWidth + action.implicitWidth
                                                 + 2 * columnSpacing <= width

            Layout.fillWidth: true
            columns: buttonBeside ? 3 : 2
            columnSpacing: Theme.spacingSm
            rowSpacing: Theme.spacingSm

            AppIcon {
                id: icon

                name: banner.viewModel.isError ? "error" : "system_update"
                color: Theme.accent
                Layout.alignment: Qt.AlignTop
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                AppText {
                    id: title

                    objectName: "bannerTitle"
                    text: banner.viewModel.title
                    // Setting `font.bold` alone would drop the style's family and size.
                    font: Theme.fixedFont(Theme.textFonts[AppTextStyle.TitleSmall].pixelSize, Font.Bold)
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
                id: action

                objectName: "bannerAction"
                visible: banner.viewModel.actionLabel.length > 0
                text: banner.viewModel.actionLabel
                dense: true
                Layout.columnSpan: header.buttonBeside ? 1 : 2
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                onClicked: banner.viewModel.runAction()
            }
        }
        AppProgressBar {
            objectName: "bannerProgress"
            visible: banner.viewModel.showProgress
            value: banner.viewModel.progress
            indeterminate: banner.viewModel.indeterminate
            Layout.fillWidth: true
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
