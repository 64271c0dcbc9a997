import QtQuick
import QtQuick.Layouts
import Vantoro

// What the session will really use, each item marked ready or not, over the start button.
AppCard {
    id: root

    required property InterviewSettingsScreenModel model

    objectName: "interviewReadinessPanel"
    radius: 16
    padding: 20

    // The labels' column: as wide as the widest label up to 40 % of a row, never narrower than
    // the longest word, so labels break only between words in any language and font scale.
    readonly property real labelColumnWidth: {
        // Measuring reads no property, so the font is read here to measure again on a new scale.
        void labelMetrics.font;
        let widest = 0;
        let longestWord = 0;
        for (const row of root.model.readinessRows) {
            widest = Math.max(widest, labelMetrics.advanceWidth(row.label));
            for (const word of row.label.split(/\s+/))
                longestWord = Math.max(longestWord, labelMetrics.advanceWidth(word));
        }
        return Math.ceil(Math.max(longestWord, Math.min(widest, rows.width * 0.4)));
    }

    FontMetrics {
        id: labelMetrics

        font: Theme.textFonts[AppTextStyle.BodySmall]
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        AppText {
            textStyle: AppTextStyle.TitleMedium
            text: "开始前确认"
        }

        AppText {
            Layout.fillWidth: true
            textStyle: AppTextStyle.BodySmall
            color: Theme.mutedText
            text: "这里是当前会话真正会使用的配置。"
            wrapMode: Text.Wrap
        }

        // Every row shows: the panel grows with them, and the column it stands in scrolls.
        Column {
            id: rows

            objectName: "readinessRows"
            Layout.fillWidth: true

            Repeater {
                model: root.model.readinessRows

                // Placed by hand: a wrapped label or value sets the row's height at any text size,
                // which a layout would keep from before the text wrapped.
                delegate: Item {
                    id: entry

                    required property var modelData
                    required property int index

                    objectName: "readinessRow"
                    width: rows.width
                    height: Math.max(label.implicitHeight, value.implicitHeight, mark.height) + 16

                    Rectangle {
                        visible: entry.index > 0
                        width: parent.width
                        height: 1
                        color: Theme.line
                    }

                    AppText {
                        id: label

                        objectName: "readinessLabel"
                        y: (entry.height - implicitHeight) / 2
                        width: root.labelColumnWidth
                        textStyle: AppTextStyle.BodySmall
                        color: Theme.mutedText
                        text: entry.modelData.label
                        wrapMode: Text.WordWrap
                    }

                    AppText {
                        id: value

                        x: label.width + 8
                        y: (entry.height - implicitHeight) / 2
                        width: mark.x - 8 - x
                        textStyle: AppTextStyle.BodyMedium
                        text: entry.modelData.value
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }

                    AppIcon {
                        id: mark

                        objectName: "readinessMark"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        name: entry.modelData.ready ? "check_circle" : "warning_amber"
                        size: 18
                        color: entry.modelData.ready ? "#16A34A" : "#D97706"
                    }
                }
            }
        }

        AppButton {
            objectName: "interviewStartButton"
            Layout.fillWidth: true
            implicitHeight: 52
            iconName: "mic"
            //% "Start Interview Copilot"
            text: qsTrId("interview_settings_start")
            loading: root.model.startRunning
            enabled: root.model.startEnabled
            onClicked: root.model.startInterview()
        }
    }
}
