import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// Crops a picture: the rectangle moves by its body and resizes by its edges and corners,
// freely or held to a preset's ratio.
Rectangle {
    id: root

    required property ImageCropScreenModel viewModel

    objectName: "image-crop-screen"
    color: Theme.pageBackground

    component CropHandle: MouseArea {
        id: handle

        required property int kind
        property point last

        // Moves in screen pixels become moves in picture pixels.
        function dragTo(mouse) {
            const point = mapToItem(picture, mouse.x, mouse.y)
            root.viewModel.drag(kind, (point.x - last.x) / picture.pixelScale, (point.y - last.y) / picture.pixelScale)
            last = point
        }

        preventStealing: true
        onPressed: (mouse) => last = mapToItem(picture, mouse.x, mouse.y)
        onPositionChanged: (mouse) => dragTo(mouse)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GlobalAppBar {
            Layout.fillWidth: true
            //% "Crop image"
            title: qsTrId("image_crop_title")
            showBackButton: true
            bottomLine: true
            onBackRequested: root.viewModel.cancel()

            AppButton {
                objectName: "image-crop-confirm"
                //% "Done"
                text: qsTrId("image_crop_done")
                variant: AppButtonVariant.Text
                dense: true
                onClicked: root.viewModel.confirm()
            }
        }

        Flow {
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 8

            Repeater {
                model: root.viewModel.presets

                AppButton {
                    required property int index
                    required property string modelData

                    objectName: "image-crop-preset-" + index
                    text: modelData
                    dense: true
                    variant: root.viewModel.selectedPreset === index ? AppButtonVariant.Primary
                                                                     : AppButtonVariant.Secondary
                    onClicked: root.viewModel.choosePreset(index)
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: "black"
            clip: true

            Image {
                id: picture

                // Picture pixels to the item's, inside the letterboxed picture.
                readonly property real pixelScale: paintedWidth / Math.max(1, root.viewModel.imageSize.width)
                readonly property rect shown: Qt.rect(
                    (width - paintedWidth) / 2 + root.viewModel.cropRect.x * pixelScale,
                    (height - paintedHeight) / 2 + root.viewModel.cropRect.y * pixelScale,
                    root.viewModel.cropRect.width * pixelScale, root.viewModel.cropRect.height * pixelScale)

                objectName: "image-crop-picture"
                anchors.fill: parent
                anchors.margins: 24
                source: root.viewModel.imageSource
                fillMode: Image.PreserveAspectFit
                autoTransform: true
                asynchronous: false

                // The parts left out, dimmed.
                Repeater {
                    model: [
                        Qt.rect(0, 0, picture.width, picture.shown.y),
                        Qt.rect(0, picture.shown.y + picture.shown.height, picture.width,
                                picture.height - picture.shown.y - picture.shown.height),
                        Qt.rect(0, picture.shown.y, picture.shown.x, picture.shown.height),
                        Qt.rect(picture.shown.x + picture.shown.width, picture.shown.y,
                                picture.width - picture.shown.x - picture.shown.width, picture.shown.height)
                    ]

                    Rectangle {
                        required property rect modelData

                        x: modelData.x
                        y: modelData.y
                        width: modelData.width
                        height: modelData.height
                        color: "#8F000000"
                    }
                }

                Rectangle {
                    id: frame

                    objectName: "image-crop-frame"
                    x: picture.shown.x
                    y: picture.shown.y
                    width: picture.shown.width
                    height: picture.shown.height
                    color: "transparent"
                    border.color: "white"
                    border.width: 2

                    CropHandle {
                        objectName: "image-crop-body"
                        kind: ImageCropScreenModel.Body
                        anchors.fill: parent
                        anchors.margins: 16
                        cursorShape: Qt.SizeAllCursor
                    }

                    Repeater {
                        // Edges and corners: where each sits on the frame, as fractions.
                        model: [
                            { kind: ImageCropScreenModel.Top, fx: 0.5, fy: 0, cursor: Qt.SizeVerCursor },
                            { kind: ImageCropScreenModel.Bottom, fx: 0.5, fy: 1, cursor: Qt.SizeVerCursor },
                            { kind: ImageCropScreenModel.Left, fx: 0, fy: 0.5, cursor: Qt.SizeHorCursor },
                            { kind: ImageCropScreenModel.Right, fx: 1, fy: 0.5, cursor: Qt.SizeHorCursor },
                            { kind: ImageCropScreenModel.TopLeft, fx: 0, fy: 0, cursor: Qt.SizeFDiagCursor },
                            { kind: ImageCropScreenModel.TopRight, fx: 1, fy: 0, cursor: Qt.SizeBDiagCursor },
                            { kind: ImageCropScreenModel.BottomLeft, fx: 0, fy: 1, cursor: Qt.SizeBDiagCursor },
                            { kind: ImageCropScreenModel.BottomRight, fx: 1, fy: 1, cursor: Qt.SizeFDiagCursor }
                        ]

                        CropHandle {
                            required property var modelData

                            objectName: "image-crop-handle-" + modelData.kind
                            kind: modelData.kind
                            width: 32
                            height: 32
                            x: frame.width * modelData.fx - width / 2
                            y: frame.height * modelData.fy - height / 2
                            cursorShape: modelData.cursor

                            Rectangle {
                                anchors.centerIn: parent
                                width: 12
                                height: 12
                                radius: 6
                                color: "white"
                            }
                        }
                    }
                }
            }
        }
    }
}
