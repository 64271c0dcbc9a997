import QtQuick
import QtQuick.Layouts
import Vantoro

// A small spinner over "正在加载中", shown in Chinese whatever the language.
ColumnLayout {
    spacing: 10

    Spinner {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 34
        implicitWidth: 24
        implicitHeight: 24
        color: Theme.accent
    }

    AppText {
        Layout.alignment: Qt.AlignHCenter
        Layout.leftMargin: 28
        Layout.rightMargin: 28
        Layout.bottomMargin: 34
        text: "正在加载中"
        textStyle: AppTextStyle.BodySmall
        color: Theme.mutedText
    }
}
