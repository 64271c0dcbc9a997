import QtQuick
import QtQuick.Layouts
import Vantoro

// An opened row's fields, 16 apart: texts boxed by their tone, a quotation, questions in boxes
// of their own, and tags as chips.
ColumnLayout {
    id: root

    property var details: []

    spacing: 16

    Repeater {
        model: root.details

        ColumnLayout {
            id: field

            required property var modelData
            readonly property string kind: modelData.kind
            readonly property bool boxed: kind === "text" && modelData.boxColor.a > 0

            Layout.fillWidth: true
            spacing: 6

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: fieldColumn.implicitHeight + (field.boxed ? 20 : 0)
                radius: 8
                color: field.boxed ? field.modelData.boxColor : "transparent"

                ColumnLayout {
                    id: fieldColumn

                    x: field.boxed ? 12 : 0
                    y: field.boxed ? 10 : 0
                    width: parent.width - 2 * x
                    spacing: 6

                    AppText {
                        objectName: "resumeAnalysisFieldLabel"
                        Layout.fillWidth: true
                        text: field.modelData.label
                        font: Theme.scaled.font(13, Font.DemiBold)
                        color: field.kind === "text" ? field.modelData.labelColor : Theme.hint
                        wrapMode: Text.Wrap
                    }

                    AppText {
                        Layout.fillWidth: true
                        visible: field.kind === "text"
                        text: field.modelData.text
                        textStyle: AppTextStyle.BodyMedium
                        color: Theme.ink
                        wrapMode: Text.Wrap
                    }

                    Repeater {
                        model: field.kind === "quote" || field.kind === "questions" ? field.modelData.entries : []

                        Rectangle {
                            required property string modelData

                            Layout.fillWidth: true
                            implicitHeight: quoteRow.implicitHeight + 20
                            radius: 8
                            color: Theme.surface
                            border.width: 1
                            border.color: Theme.line

                            RowLayout {
                                id: quoteRow

                                x: 12
                                y: 10
                                width: parent.width - 24
                                spacing: 8

                                AppText {
                                    Layout.alignment: Qt.AlignTop
                                    text: "\u201C"
                                    font: Theme.scaled.serif(28, Font.Bold)
                                    color: Theme.accent
                                }

                                AppText {
                                    Layout.fillWidth: true
                                    text: parent.parent.modelData
                                    textStyle: AppTextStyle.BodyMedium
                                    color: Theme.ink
                                    wrapMode: Text.Wrap
                                }
                            }
                        }
                    }

                    Flow {
                        Layout.fillWidth: true
                        visible: field.kind === "tags"
                        spacing: 8

                        Repeater {
                            model: field.kind === "tags" ? field.modelData.entries : []

                            Rectangle {
                                required property string modelData

                                width: Math.min(chip.implicitWidth + 20, fieldColumn.width)
                                height: chip.implicitHeight + 8
                                radius: height / 2
                                color: Theme.tileFill
                                border.width: 1
                                border.color: Theme.line

                                AppText {
                                    id: chip

                                    anchors.centerIn: parent
                                    width: Math.min(implicitWidth, parent.width - 20)
                                    text: parent.modelData
                                    font: Theme.scaled.font(12, Font.Medium)
                                    color: Theme.mutedText
                                    elide: Text.ElideRight
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
