import QtQuick
import QtQuick.Layouts
import Vantoro

// "My resumes" and what the AI does with them.
ColumnLayout {
    spacing: 4

    AppText {
        objectName: "resumeListHeading"
        Layout.fillWidth: true
        //% "My resumes"
        text: qsTrId("resume_list_my_resumes")
        textStyle: AppTextStyle.TitleSmall
    }

    AppText {
        Layout.fillWidth: true
        //% "How the AI learns your background during interviews"
        text: qsTrId("resume_list_caption")
        textStyle: AppTextStyle.BodySmall
        color: Theme.mutedText
        wrapMode: Text.Wrap
    }
}
