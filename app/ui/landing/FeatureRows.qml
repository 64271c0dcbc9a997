import QtQuick
import QtQuick.Layouts
import Vantoro

// The core features: each number in the accent colour beside its title and description,
// with a rule under every row but the last.
ColumnLayout {
    id: root

    required property var features

    spacing: 0

    Repeater {
        model: root.features

        ColumnLayout {
            id: row

            required property var modelData
            required property int index

            Layout.fillWidth: true
            spacing: 0

            RowLayout {
                objectName: "featureRow"
                Layout.fillWidth: true
                Layout.topMargin: 14
                Layout.bottomMargin: 14
                spacing: 16

                Text {
                    Layout.alignment: Qt.AlignTop
                    text: row.modelData.number
                    font: Theme.textFonts[AppTextStyle.HeadlineSmall]
                    color: Theme.accent
                    textFormat: Text.PlainText
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4

                    AppText {
                        Layout.fillWidth: true
                        textStyle: AppTextStyle.TitleSmall
                        wrapMode: Text.Wrap
                        text: row.modelData.title
                    }

                    AppText {
                        Layout.fillWidth: true
                        textStyle: AppTextStyle.BodySmall
                        wrapMode: Text.Wrap
                        text: row.modelData.description
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.line
                visible: row.index < root.features.length - 1
            }
        }
    }
}
