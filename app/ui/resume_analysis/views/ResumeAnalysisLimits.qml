import QtQuick
import QtQuick.Layouts
import Vantoro

// What the analysis can and cannot tell: one bulleted line per limit.
Rectangle {
    id: root

    property var limits: []

    objectName: "resumeAnalysisLimits"
    implicitHeight: column.implicitHeight + 32
    radius: 12
    color: "transparent"
    border.width: 1
    border.color: Theme.line

    ColumnLayout {
        id: column

        x: 16
        y: 16
        width: parent.width - 32
        spacing: 8

        AppText {
            Layout.fillWidth: true
            //% "What this analysis can and cannot tell"
            text: qsTrId("resume_analysis_view_limits")
            font: Theme.scaled.font(14, Font.DemiBold)
            color: Theme.ink
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
        }

        Repeater {
            model: root.limits

            RowLayout {
                required property var modelData

                Layout.fillWidth: true
                spacing: 8

                AppText {
                    Layout.alignment: Qt.AlignTop
                    text: "•"
                    textStyle: AppTextStyle.BodyMedium
                    color: Theme.hint
                }

                // Two runs in one paragraph: the title in semibold, then the description.
                Text {
                    Layout.fillWidth: true
                    textFormat: Text.StyledText
                    text: {
                        const title = parent.modelData.title;
                        const description = parent.modelData.description;
                        const escape = s => s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
                        let line = title.length > 0 ? "<b>" + escape(title) + "</b>" : "";
                        if (title.length > 0 && description.length > 0)
                            line += " — ";
                        return line + escape(description);
                    }
                    font: Theme.textFonts[AppTextStyle.BodyMedium]
                    color: Theme.mutedText
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
