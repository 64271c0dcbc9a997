import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// One item of a report section: its number, badge, title and a preview; a tap on the header
// opens its fields below. Whether it is open is the report model's, by the row's key.
Item {
    id: root

    required property string rowKey
    required property string number
    required property string title
    required property string preview
    required property string badge
    required property color numberColor
    required property color badgeColor
    required property color badgeFill
    required property var details
    required property bool expanded

    signal toggled

    objectName: rowKey
    implicitHeight: header.implicitHeight + panelHolder.height

    T.AbstractButton {
        id: header

        objectName: root.rowKey + "-toggle"
        width: parent.width
        implicitHeight: headerRow.implicitHeight + 28
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: root.title
        //% "Open"
        Accessible.description: root.expanded ? qsTrId("resume_analysis_view_row_open")
                                              //% "Closed"
                                              : qsTrId("resume_analysis_view_row_closed")
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: root.toggled()

        background: Item {
            Rectangle {
                anchors.fill: parent
                color: Theme.ink
                opacity: header.down ? 0.05 : header.hovered ? 0.025 : 0
            }

            FocusRing {
                anchors.margins: 2
                shown: header.visualFocus
                controlRadius: 4
            }
        }

        RowLayout {
            id: headerRow

            x: 4
            y: 14
            width: parent.width - 8
            spacing: 12

            AppText {
                objectName: "resumeAnalysisRowNumber"
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 28
                text: root.number
                font: Theme.scaled.font(15, Font.DemiBold)
                color: root.numberColor
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4

                Rectangle {
                    objectName: "resumeAnalysisRowBadge"
                    visible: root.badge.length > 0
                    implicitWidth: Math.min(badgeText.implicitWidth + 16, 220)
                    implicitHeight: badgeText.implicitHeight + 6
                    radius: height / 2
                    color: root.badgeFill
                    ToolTip.visible: badgeHover.hovered
                    ToolTip.text: root.badge

                    HoverHandler {
                        id: badgeHover
                    }

                    AppText {
                        id: badgeText

                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width - 16)
                        text: root.badge
                        font: Theme.scaled.font(12, Font.Medium)
                        color: root.badgeColor
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }

                AppText {
                    objectName: "resumeAnalysisRowTitle"
                    Layout.fillWidth: true
                    text: root.title
                    font: Theme.scaled.font(16, Font.DemiBold)
                    color: Theme.ink
                    wrapMode: Text.Wrap
                }

                AppText {
                    objectName: "resumeAnalysisRowPreview"
                    Layout.fillWidth: true
                    visible: !root.expanded && root.preview.length > 0
                    text: root.preview
                    textStyle: AppTextStyle.BodyMedium
                    color: Theme.mutedText
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
            }

            AppIcon {
                Layout.alignment: Qt.AlignTop
                name: "expand_more"
                size: 22
                color: Theme.hint
                rotation: root.expanded ? 180 : 0

                Behavior on rotation {
                    NumberAnimation {
                        duration: 200
                        easing.type: Easing.BezierSpline
                        easing.bezierCurve: [0.22, 1.0, 0.36, 1.0, 1, 1]
                    }
                }
            }
        }
    }

    Item {
        id: panelHolder

        objectName: "resumeAnalysisRowPanel"
        y: header.height
        x: 44
        width: parent.width - x
        height: root.expanded ? panel.implicitHeight + 14 : 0
        clip: true
        visible: height > 0

        Behavior on height {
            NumberAnimation {
                duration: 200
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.22, 1.0, 0.36, 1.0, 1, 1]
            }
        }

        Rectangle {
            id: panel

            width: parent.width
            implicitHeight: details.implicitHeight + 32
            radius: 12
            color: Theme.tileFill
            border.width: 1
            border.color: Theme.line

            ResumeAnalysisReportDetails {
                id: details

                x: 16
                y: 16
                width: parent.width - 32
                details: root.details
            }
        }
    }
}
