import QtQuick
import QtQuick.Layouts
import Vantoro

// The numbered steps from starting the service to a connected phone.
ColumnLayout {
    id: root

    required property PcRelayViewModel viewModel

    objectName: "pc-relay-how-it-works"
    spacing: 12

    AppText {
        text: "使用方式"
        font: Theme.scaled.font(16, Font.Bold)
        color: Theme.ink
    }

    Repeater {
        model: root.viewModel.texts.steps

        RowLayout {
            required property int index
            required property string modelData

            Layout.fillWidth: true
            spacing: 10

            Rectangle {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 22
                implicitHeight: 22
                radius: 11
                color: Theme.tileFill

                AppText {
                    anchors.centerIn: parent
                    text: index + 1
                    font: Theme.scaled.font(12, Font.Bold)
                    color: Theme.accent
                }
            }

            AppText {
                Layout.fillWidth: true
                text: modelData
                color: Theme.mutedText
                wrapMode: Text.Wrap
            }
        }
    }
}
