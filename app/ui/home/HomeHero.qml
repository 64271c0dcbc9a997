import QtQuick
import QtQuick.Layouts
import Vantoro

// The greeting and the main action.
ColumnLayout {
    id: root

    signal startInterview()

    spacing: 8

    AppText {
        objectName: "homeGreeting"
        Layout.fillWidth: true
        //% "Hello,"
        text: qsTrId("home_greeting")
        textStyle: AppTextStyle.DisplaySmall
        wrapMode: Text.Wrap
    }

    AppText {
        objectName: "homeTagline"
        Layout.fillWidth: true
        //% "Real-time help for every interview you take."
        text: qsTrId("home_tagline")
        textStyle: AppTextStyle.BodyLarge
        color: Theme.mutedText
        wrapMode: Text.Wrap
    }

    AppButton {
        objectName: "homeStartInterview"
        Layout.topMargin: 16
        expand: true
        //% "Start Interview"
        text: qsTrId("home_start_interview")
        onClicked: root.startInterview()
    }
}
