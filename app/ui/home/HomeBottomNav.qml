import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// The bottom navigation of narrow windows: Home, Materials and Profile, labels always shown.
Rectangle {
    id: root

    required property HomeShellViewModel viewModel

    objectName: "homeBottomNav"
    implicitHeight: 64
    color: Theme.surface

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 1
        color: Theme.line
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 1
        spacing: 0

        Repeater {
            model: root.viewModel.bottomTabs

            T.AbstractButton {
                id: tab

                required property var modelData
                required property int index
                readonly property bool selected: root.viewModel.selectedTab === index

                objectName: "bottomTab_" + index
                Layout.fillWidth: true
                Layout.fillHeight: true
                Accessible.name: label.text
                onClicked: root.viewModel.tapTab(index)

                background: Item {
                    FocusRing {
                        anchors.margins: 4
                        shown: tab.visualFocus
                    }
                }

                contentItem: ColumnLayout {
                    spacing: 2

                    AppIcon {
                        Layout.alignment: Qt.AlignHCenter
                        name: tab.selected ? tab.modelData.selectedIcon : tab.modelData.icon
                        size: 24
                        color: tab.selected ? Theme.ink : Theme.hint
                    }

                    Text {
                        id: label

                        objectName: "bottomTabLabel"
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTrId(tab.modelData.labelId)
                        font: Theme.scaled.font(12, tab.selected ? Font.Medium : Font.Normal)
                        color: tab.selected ? Theme.ink : Theme.hint
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }
}
