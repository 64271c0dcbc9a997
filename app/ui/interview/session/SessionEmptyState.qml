import QtQuick
import QtQuick.Layouts
import Vantoro

// What an empty wide session panel shows: an icon, what is missing and where it will come from.
ColumnLayout {
    id: root

    property string iconName
    property string title
    property string message

    spacing: 8

    Item { Layout.fillHeight: true }
    AppIcon {
        Layout.alignment: Qt.AlignHCenter
        name: root.iconName
        size: 40
        color: Theme.hint
    }
    AppText {
        visible: text !== ""
        Layout.fillWidth: true
        text: root.title
        textStyle: AppTextStyle.TitleSmall
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    AppText {
        Layout.fillWidth: true
        text: root.message
        color: Theme.mutedText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Item { Layout.fillHeight: true }
}
