import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// Asks how the app is doing; only a choice closes it.
AdaptiveAppDialog {
    id: root

    required property RatingPromptModel viewModel

    objectName: "ratingDialog"
    //% "How's your experience?"
    title: qsTrId("home_rating_title")
    iconName: "star_outline"
    maximumWidth: 460
    barrierDismissible: false
    showCloseButton: false

    Connections {
        target: root.viewModel

        function onCloseRequested() {
            root.close();
        }
    }

    AppText {
        objectName: "ratingMessage"
        Layout.fillWidth: true
        //% "Your rating is important to us. It helps us improve our product and provide better service."
        text: qsTrId("home_rating_message")
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 8
        spacing: 8

        Repeater {
            // Red, amber and green, from poor to good.
            model: [
                //% "Poor"
                { name: "ratingPoor", rating: 0, icon: "thumb_down", label: qsTrId("home_rating_poor"), color: "#F44336" },
                //% "Average"
                { name: "ratingAverage", rating: 1, icon: "thumb_up_off_alt", label: qsTrId("home_rating_average"), color: "#FFC107" },
                //% "Good"
                { name: "ratingGood", rating: 2, icon: "thumb_up", label: qsTrId("home_rating_good"), color: "#4CAF50" }
            ]

            T.AbstractButton {
                id: choice

                required property var modelData

                objectName: modelData.name
                Layout.fillWidth: true
                implicitHeight: 76
                hoverEnabled: true
                Accessible.name: modelData.label
                onClicked: root.viewModel.choose(modelData.rating)

                background: FlatButtonBackground {
                    host: choice
                }

                contentItem: ColumnLayout {
                    spacing: 6

                    AppIcon {
                        Layout.alignment: Qt.AlignHCenter
                        name: choice.modelData.icon
                        size: 32
                        color: choice.modelData.color
                    }

                    AppText {
                        Layout.alignment: Qt.AlignHCenter
                        text: choice.modelData.label
                        textStyle: AppTextStyle.BodySmall
                    }
                }
            }
        }
    }
}
