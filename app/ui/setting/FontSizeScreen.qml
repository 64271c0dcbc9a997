import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// Picks the app's text scale with a slider and previews it here; "Confirm" applies it to the
// whole app, going back leaves it as it was.
Rectangle {
    id: root

    required property FontSizeScreenModel viewModel

    color: Theme.pageBackground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            objectName: "fontSizeAppBar"
            Layout.fillWidth: true
            //% "Font size"
            title: qsTrId("setting_font_size")
            titleFont: Theme.scaled.font(18, Font.DemiBold)
            showBackButton: true
            bottomLine: true
            onBackRequested: root.viewModel.discard()

            FlatTextButton {
                objectName: "fontSizeConfirm"
                //% "Confirm"
                text: qsTrId("font_size_confirm")
                labelFont: Theme.fixedFont(root.viewModel.previewPixelSize, Font.Medium)
                onClicked: root.viewModel.confirm()
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: 16
            spacing: 16

            AppCard {
                Layout.fillWidth: true
                radius: 12

                ColumnLayout {
                    width: parent.width
                    spacing: 20

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12

                        Rectangle {
                            implicitWidth: 36
                            implicitHeight: 36
                            radius: 8
                            color: "#FBF9F6"

                            AppIcon {
                                anchors.centerIn: parent
                                name: "text_fields"
                                size: 20
                                color: Theme.ink
                            }
                        }

                        Text {
                            Layout.fillWidth: true
                            //% "Scale"
                            text: qsTrId("font_size_scale")
                            font: Theme.scaled.font(16, Font.Medium)
                            color: Theme.ink
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                        }

                        Rectangle {
                            implicitWidth: pendingText.implicitWidth + 24
                            implicitHeight: pendingText.implicitHeight + 8
                            radius: 16
                            color: "#FAEFEB"

                            Text {
                                id: pendingText

                                objectName: "fontSizePendingText"
                                anchors.centerIn: parent
                                text: root.viewModel.pendingScaleText
                                font: Theme.scaled.font(16, Font.DemiBold)
                                color: Theme.accent
                                textFormat: Text.PlainText
                            }
                        }
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8

                        Text {
                            text: root.viewModel.minimumScale.toFixed(1)
                            font: Theme.scaled.font(14, Font.Medium)
                            color: Theme.hint
                            textFormat: Text.PlainText
                        }

                        AppSlider {
                            objectName: "fontSizeSlider"
                            Layout.fillWidth: true
                            from: root.viewModel.minimumScale
                            to: root.viewModel.maximumScale
                            stepSize: (to - from) / root.viewModel.divisions
                            value: root.viewModel.pendingScale
                            onMoved: root.viewModel.pendingScale = value
                        }

                        Text {
                            text: root.viewModel.maximumScale.toFixed(1)
                            font: Theme.scaled.font(14, Font.Medium)
                            color: Theme.hint
                            textFormat: Text.PlainText
                        }
                    }
                }
            }

            Text {
                Layout.fillWidth: true
                Layout.leftMargin: 4
                //% "Font size"
                text: qsTrId("setting_font_size")
                font: Theme.scaled.font(14, Font.Medium)
                color: Theme.hint
                textFormat: Text.PlainText
            }

            AppCard {
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: 12

                Flickable {
                    objectName: "fontSizePreviewScroll"
                    width: parent.width
                    height: parent.height
                    contentHeight: preview.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true

                    ScrollBar.vertical: AppScrollBar {}

                    Text {
                        id: preview

                        objectName: "fontSizePreview"
                        width: parent.width
                        //% "You can adjust the font size by dragging the slider below."
                        text: qsTrId("font_size_preview_first") + "\n"
                              //% "After setting, it will change the global font size of the system. If you encounter any problems during use, please feel free to contact us."
                              + qsTrId("font_size_preview_second")
                        font: Theme.fixedFont(root.viewModel.previewPixelSize)
                        lineHeight: 1.5
                        color: Theme.ink
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }
}
