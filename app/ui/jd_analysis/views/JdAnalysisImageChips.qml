import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Vantoro

// The draft's screenshots as wrapping chips, each with a control that removes it; a name
// that does not fit is cut, and one that still uploads ends in "...".
Flow {
    id: root

    required property JdAnalysisFormPresenter form

    objectName: "jdAnalysisImageChips"
    spacing: 8
    visible: form.images.count > 0

    Repeater {
        model: root.form.images

        delegate: Rectangle {
            id: chip

            required property int index
            required property string localId
            required property string name
            required property string label
            required property bool uploading
            required property bool failed

            objectName: "jdAnalysisImageChip-" + index
            implicitWidth: Math.min(chipLabel.implicitWidth + remove.width + 16, root.width)
            implicitHeight: Math.max(chipLabel.implicitHeight + 8, 32)
            radius: height / 2
            color: Theme.tileFill
            border.width: 1
            border.color: Theme.line

            AppText {
                id: chipLabel

                objectName: "jdAnalysisImageChipLabel"
                x: 12
                width: chip.width - x - remove.width - 4
                anchors.verticalCenter: parent.verticalCenter
                text: chip.label
                textStyle: AppTextStyle.BodySmall
                color: Theme.ink
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            T.AbstractButton {
                id: remove

                objectName: "jdAnalysisImageChipRemove"
                anchors.right: parent.right
                anchors.rightMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: 28
                implicitHeight: 28
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                //% "Remove %1"
                Accessible.name: qsTrId("jd_analysis_screen_remove_image").arg(chip.name)
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: root.form.removeImage(chip.localId)

                contentItem: AppIcon {
                    name: "close"
                    size: 16
                    color: Theme.mutedText
                }

                background: FlatButtonBackground {
                    host: remove
                    radius: width / 2
                }
            }
        }
    }
}
