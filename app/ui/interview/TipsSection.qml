import QtQuick
import QtQuick.Layouts
import Vantoro

// A box of hints: the title, then one row per tip. The callers give the texts.
Rectangle {
    id: root

    property string title
    // Texts, in the order shown.
    property var tips: []

    objectName: "tipsSection"
    implicitWidth: column.implicitWidth + 32
    implicitHeight: column.implicitHeight + 24
    radius: 12
    color: Theme.tileFill
    border.width: 1
    border.color: Theme.line

    ColumnLayout {
        id: column

        x: 16
        y: 14
        width: root.width - 32
        spacing: 0

        AppText {
            objectName: "tipsSectionTitle"
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            text: root.title
            textStyle: AppTextStyle.TitleSmall
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        Repeater {
            model: root.tips

            delegate: RowLayout {
                id: tip

                required property string modelData

                Layout.fillWidth: true
                Layout.bottomMargin: 4
                spacing: 8

                AppIcon {
                    Layout.alignment: Qt.AlignTop
                    Layout.topMargin: 2
                    name: "info_outline"
                    size: 16
                    color: Theme.mutedText
                }

                AppText {
                    objectName: "tipsSectionTip"
                    Layout.fillWidth: true
                    text: tip.modelData
                    textStyle: AppTextStyle.BodySmall
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
