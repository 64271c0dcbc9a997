import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vantoro

// No items yet: what the knowledge base holds, with a few starting points; the starting points
// and the description exist in Chinese only.
Flickable {
    id: root

    objectName: "knowledgeBaseEmptyState"
    contentHeight: Math.max(height, block.implicitHeight + 48)
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ScrollBar.vertical: AppScrollBar {}

    ColumnLayout {
        id: block

        x: (root.width - width) / 2
        y: Math.max(24, (root.contentHeight - implicitHeight) / 2)
        width: Math.min(520, root.width - 40)
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 42
            implicitHeight: 42
            radius: 10
            color: Theme.tileFill
            border.width: 1
            border.color: Theme.line

            AppIcon {
                anchors.centerIn: parent
                name: "auto_stories"
                size: 22
                color: Theme.accent
            }
        }

        AppText {
            objectName: "knowledgeBaseEmptyTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("knowledge_base_empty")
            font: Theme.scaled.font(16, Font.DemiBold)
            wrapMode: Text.Wrap
        }

        AppText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: "添加项目经历、技术栈、业务背景或常见追问，面试时 AI 会按关键词调用这些资料。"
            textStyle: AppTextStyle.BodySmall
            color: Theme.mutedText
            wrapMode: Text.Wrap
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: chips.implicitHeight

            // Flow lines up from the left: the chips move over as one block, centred like the
            // texts above them.
            Flow {
                id: chips

                x: (parent.width - childrenRect.width) / 2
                width: parent.width
                spacing: 8

                Repeater {
                    model: ["项目经历", "技术难点", "业务指标", "常见追问"]

                    delegate: Rectangle {
                        required property string modelData

                        objectName: "knowledgeBaseStarterChip"
                        implicitWidth: chipText.implicitWidth + 24
                        implicitHeight: chipText.implicitHeight + 12
                        radius: height / 2
                        color: Theme.tileFill
                        border.width: 1
                        border.color: Theme.line

                        AppText {
                            id: chipText

                            anchors.centerIn: parent
                            text: parent.modelData
                            textStyle: AppTextStyle.BodySmall
                        }
                    }
                }
            }
        }
    }
}
