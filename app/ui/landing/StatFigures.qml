import QtQuick
import QtQuick.Layouts
import Vantoro

// The figures side by side, each a large figure over its caption, with thin vertical
// rules between them.
RowLayout {
    id: root

    required property var figures

    spacing: 0

    Repeater {
        model: root.figures

        RowLayout {
            id: cell

            required property var modelData
            required property int index

            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 0

            Rectangle {
                Layout.fillHeight: true
                implicitWidth: 1
                color: Theme.line
                visible: cell.index > 0
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 4

                Text {
                    objectName: "statFigure"
                    Layout.alignment: Qt.AlignHCenter
                    text: cell.modelData.figure
                    font: Theme.textFonts[AppTextStyle.DisplaySmall]
                    color: Theme.ink
                    textFormat: Text.PlainText
                }

                AppText {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    textStyle: AppTextStyle.BodySmall
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: cell.modelData.caption
                }
            }
        }
    }
}
