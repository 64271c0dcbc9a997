import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// The sidebar of wide windows: the product, the two sections of entries, the settings and
// help entries, and who is signed in.
Rectangle {
    id: root

    required property HomeShellViewModel viewModel

    objectName: "homeSidebar"
    color: Theme.surface

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.topMargin: 20
            spacing: 10

            Image {
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                source: "qrc:/assets/app_icon/vantoro.png"
                sourceSize: Qt.size(60, 60)
                // One small picture: the shared pixmap cache would keep it past its window.
                cache: false
                smooth: true
            }

            Text {
                objectName: "sidebarProductName"
                Layout.fillWidth: true
                //% "Orvessa"
                text: qsTrId("home_product_name")
                font: Theme.scaled.font(18, Font.Bold)
                color: Theme.ink
                elide: Text.ElideRight
                maximumLineCount: 1
                textFormat: Text.PlainText
            }
        }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: sections.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            ScrollBar.vertical: AppScrollBar {}

            ColumnLayout {
                id: sections

                width: parent.width
                spacing: 0

                Repeater {
                    model: root.viewModel.sidebarSections

                    ColumnLayout {
                        id: section

                        required property var modelData

                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        Layout.bottomMargin: 12
                        spacing: 2

                        Text {
                            Layout.leftMargin: 12
                            Layout.topMargin: 8
                            Layout.bottomMargin: 4
                            text: qsTrId(section.modelData.labelId)
                            font: Theme.scaled.font(12, Font.Medium, 0.5)
                            color: Theme.hint
                            textFormat: Text.PlainText
                        }

                        Repeater {
                            model: section.modelData.items

                            SidebarNavRow {
                                required property var modelData

                                Layout.fillWidth: true
                                entry: modelData
                                selected: root.viewModel.selectedSidebarItem === modelData.name
                                onClicked: root.viewModel.tapSidebarItem(modelData.name)
                            }
                        }
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 8
            spacing: 2

            Repeater {
                model: root.viewModel.sidebarBottomItems

                SidebarNavRow {
                    required property var modelData

                    Layout.fillWidth: true
                    entry: modelData
                    selected: root.viewModel.selectedSidebarItem === modelData.name
                    onClicked: root.viewModel.tapSidebarItem(modelData.name)
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.line
        }

        SidebarUserFooter {
            Layout.fillWidth: true
            Layout.margins: 8
            viewModel: root.viewModel
        }
    }
}
