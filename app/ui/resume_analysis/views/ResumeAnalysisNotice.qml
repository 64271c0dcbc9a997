import QtQuick
import QtQuick.Layouts
import Vantoro

// A rounded strip over the report: green and renewing while a newer report is on its way,
// amber with an information mark when something needs a look.
Rectangle {
    id: root

    property string text
    property bool warning: false
    readonly property color contentColor: warning ? Theme.caution : Theme.success

    implicitHeight: row.implicitHeight + 24
    radius: 12
    color: warning ? Theme.cautionFill : Theme.successFill
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 12
        spacing: 10

        AppIcon {
            Layout.alignment: Qt.AlignTop
            name: root.warning ? "info" : "autorenew"
            size: 20
            color: root.contentColor
        }

        AppText {
            Layout.fillWidth: true
            text: root.text
            textStyle: AppTextStyle.BodyMedium
            color: root.contentColor
            wrapMode: Text.Wrap
        }
    }
}
