import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// The app's languages, the current one marked; a tap picks one and closes with its code.
SettingDialog {
    id: root

    required property SettingScreenModel viewModel

    //% "Language"
    title: qsTrId("setting_language")

    ListView {
        id: list

        objectName: "languageList"
        Layout.fillWidth: true
        // At most 40 % of the window; longer lists scroll.
        Layout.preferredHeight: Math.min(contentHeight, (root.parent ? root.parent.height : 600) * 0.4)
        implicitWidth: 280
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        model: root.viewModel ? root.viewModel.languages : []

        ScrollBar.vertical: AppScrollBar {}

        delegate: T.AbstractButton {
            id: option

            required property var modelData
            required property int index

            objectName: "languageOption_" + modelData.code
            width: ListView.view.width
            implicitHeight: 52
            onClicked: root.closeWith(modelData.code)

            background: Rectangle {
                color: option.modelData.current ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.1)
                                                : option.down ? Qt.rgba(0, 0, 0, 0.04) : "transparent"

                Rectangle {
                    visible: option.index > 0
                    width: parent.width
                    height: 1
                    color: Theme.line
                }

                FocusRing {
                    anchors.margins: 2
                    shown: option.visualFocus
                    controlRadius: 6
                }
            }

            contentItem: RowLayout {
                spacing: 12

                Text {
                    objectName: "languageOptionName"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    text: option.modelData.name
                    font: Theme.scaled.font(15, option.modelData.current ? Font.Medium : Font.Normal)
                    color: option.modelData.current ? Theme.accent : Theme.mutedText
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }

                AppIcon {
                    objectName: "languageOptionCheck"
                    Layout.rightMargin: 16
                    visible: option.modelData.current
                    name: "check_circle"
                    color: Theme.accent
                }
            }
        }
    }

    actions: FlatTextButton {
        objectName: "languageCancel"
        //% "Cancel"
        text: qsTrId("core_cancel")
        onClicked: root.close()
    }
}
