import QtQuick
import QtQuick.Layouts
import Vantoro

// A labelled badge in its tone, then the text it names.
RowLayout {
    id: root

    property string label
    property int tone: AppBadgeTone.Neutral
    property string text

    spacing: 10

    AppBadge {
        Layout.alignment: Qt.AlignTop
        text: root.label
        tone: root.tone
    }

    AppText {
        objectName: "jdAnalysisSignalText"
        Layout.fillWidth: true
        text: root.text
        textStyle: AppTextStyle.BodyMedium
        wrapMode: Text.Wrap
    }
}
