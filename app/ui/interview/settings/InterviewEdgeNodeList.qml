import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Vantoro

// The processing regions to choose from: the default route, then every listed node with its
// latency and readiness as they are measured, and a way to measure again.
ColumnLayout {
    id: root

    required property InterviewEdgeNodePickerModel model
    // What the default tile shows once a page form has outlived its model.
    readonly property var noRow: ({
            key: "", title: "", secondary: "", latencyText: "", badgeText: "", badgeKey: "",
            badgeBackground: "transparent", icon: "", enabled: false, selected: false, measuring: false
        })

    spacing: 12

    // One region; a row that cannot be chosen takes no taps.
    component NodeTile: T.AbstractButton {
        id: tile

        required property var row

        objectName: row.key
        implicitHeight: Math.max(64, implicitContentHeight + topPadding + bottomPadding)
        leftPadding: 16
        rightPadding: 16
        topPadding: 12
        bottomPadding: 12
        enabled: row.enabled
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: row.title
        Accessible.description: (row.secondary ? row.secondary + ", " : "") + row.latencyText
        Accessible.checkable: true
        Accessible.checked: row.selected

        background: Rectangle {
            radius: 12
            color: tile.row.selected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.08)
                                     : tile.hovered ? Theme.tileFill : Theme.surface
            border.width: tile.row.selected ? 2 : 1
            border.color: tile.row.selected ? Theme.accent : Theme.line

            FocusRing {
                shown: tile.visualFocus
                controlRadius: parent.radius
            }
        }

        // On a narrow tile or with large text the badge goes under the name rather than cut it.
        contentItem: GridLayout {
            readonly property bool badgeBelow: leadIcon.implicitWidth + titleText.implicitWidth + badge.implicitWidth
                                               + (stateIcon.visible ? stateIcon.implicitWidth : 0) + 3 * columnSpacing
                                               > tile.availableWidth

            columnSpacing: 12
            rowSpacing: 6

            AppIcon {
                id: leadIcon

                Layout.row: 0
                Layout.column: 0
                Layout.rowSpan: parent.badgeBelow ? 2 : 1
                name: tile.row.icon
                size: 22
                color: tile.enabled ? Theme.accent : Theme.hint
            }

            ColumnLayout {
                Layout.row: 0
                Layout.column: 1
                Layout.fillWidth: true
                spacing: 2

                AppText {
                    id: titleText

                    Layout.fillWidth: true
                    textStyle: AppTextStyle.TitleSmall
                    color: tile.enabled ? Theme.ink : Theme.hint
                    text: tile.row.title
                    elide: Text.ElideRight
                }
                AppText {
                    Layout.fillWidth: true
                    visible: text.length > 0
                    textStyle: AppTextStyle.BodySmall
                    color: Theme.mutedText
                    text: tile.row.secondary
                    wrapMode: Text.Wrap
                }
            }

            // The latency, coloured by the quality of the connection.
            Rectangle {
                id: badge

                readonly property string text: tile.row.latencyText

                Layout.row: parent.badgeBelow ? 1 : 0
                Layout.column: parent.badgeBelow ? 1 : 2
                Layout.alignment: parent.badgeBelow ? Qt.AlignLeft : Qt.AlignVCenter
                objectName: tile.row.badgeKey

                implicitWidth: badgeRow.implicitWidth + 16
                implicitHeight: badgeRow.implicitHeight + 8
                radius: height / 2
                color: tile.row.badgeBackground

                RowLayout {
                    id: badgeRow

                    anchors.centerIn: parent
                    spacing: 4

                    Spinner {
                        visible: tile.row.measuring
                        implicitWidth: 12
                        implicitHeight: 12
                        color: tile.row.badgeText
                    }
                    AppText {
                        textStyle: AppTextStyle.LabelMedium
                        color: tile.row.badgeText
                        text: tile.row.latencyText
                    }
                }
            }

            AppIcon {
                id: stateIcon

                Layout.row: 0
                Layout.column: 3
                Layout.rowSpan: parent.badgeBelow ? 2 : 1
                visible: tile.row.selected || !tile.enabled
                name: tile.row.selected ? "check_circle" : "lock"
                color: tile.row.selected ? Theme.accent : Theme.hint
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        AppText {
            Layout.fillWidth: true
            color: Theme.mutedText
            //% "Choose where audio and answers are processed for this interview"
            text: qsTrId("interview_settings_region_help")
            wrapMode: Text.Wrap
        }
        AppButton {
            objectName: "edgeNodeRetest"
            variant: AppButtonVariant.Text
            dense: true
            iconName: "speed"
            loading: root.model?.busy ?? false
            enabled: !(root.model?.busy ?? true)
            //% "Test again"
            text: qsTrId("interview_region_test_again")
            onClicked: root.model?.refresh()
        }
    }

    NodeTile {
        Layout.fillWidth: true
        row: root.model?.defaultRow ?? root.noRow
        onClicked: root.model?.select(-1)
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 80

        Spinner {
            objectName: "edgeNodeListSpinner"
            anchors.centerIn: parent
            visible: root.model?.loadingEmptyList ?? false
            implicitWidth: 24
            implicitHeight: 24
            color: Theme.accent
        }

        // The rows are one list value, replaced as each latency arrives: a ListView would go
        // back to its top each time, under the reader's wheel; a flickable keeps its place.
        Flickable {
            objectName: "edgeNodeList"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: width
            contentHeight: nodeColumn.implicitHeight
            ScrollBar.vertical: AppScrollBar {}

            Column {
                id: nodeColumn

                width: parent.width
                spacing: 8

                Repeater {
                    model: root.model?.nodeRows ?? []

                    NodeTile {
                        required property var modelData
                        required property int index

                        width: nodeColumn.width
                        row: modelData
                        onClicked: root.model?.select(index)
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "edgeNodeLoadFailed"
        Layout.fillWidth: true
        visible: root.model?.failed ?? false
        implicitHeight: failedRow.implicitHeight + 24
        radius: 12
        color: Theme.tileFill
        border.width: 1
        border.color: Theme.line

        RowLayout {
            id: failedRow

            anchors.fill: parent
            anchors.margins: 12
            spacing: 8

            AppIcon {
                name: "info"
                color: Theme.mutedText
            }
            AppText {
                Layout.fillWidth: true
                //% "Failed to load processing regions. Beijing is still available."
                text: qsTrId("interview_region_load_failed")
                wrapMode: Text.Wrap
            }
            AppButton {
                objectName: "edgeNodeRetry"
                variant: AppButtonVariant.Secondary
                dense: true
                enabled: !(root.model?.busy ?? true)
                text: qsTrId("core_retry")
                onClicked: root.model?.refresh()
            }
        }
    }
}
