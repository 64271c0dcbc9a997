import QtQuick
import QtQuick.Layouts
import Vantoro

// Why a web page is not shown here, centred, with one way on.
Item {
    id: root

    property alias title: titleText.text
    property alias text: bodyText.text
    property alias actionText: action.text
    property string actionName: ""

    signal actionClicked

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 480)
        spacing: 12

        AppText {
            id: titleText

            objectName: root.objectName + "Title"
            Layout.fillWidth: true
            textStyle: AppTextStyle.TitleMedium
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        AppText {
            id: bodyText

            objectName: root.objectName + "Text"
            Layout.fillWidth: true
            textStyle: AppTextStyle.BodySmall
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        AppButton {
            id: action

            objectName: root.actionName
            Layout.alignment: Qt.AlignHCenter
            variant: AppButtonVariant.Text
            onClicked: root.actionClicked()
        }
    }
}
