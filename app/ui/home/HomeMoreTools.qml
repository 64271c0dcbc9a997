import QtQuick
import QtQuick.Layouts
import Vantoro

// The further tools of narrow windows: job-description analysis, the written test where
// this device has one, and the question bank on the web site.
ColumnLayout {
    id: root

    property bool showsWrittenTest: true
    property real headingSpace: 28

    signal jdAnalysisTapped()
    signal writtenTestTapped()
    signal questionBankTapped()

    objectName: "homeMoreTools"
    spacing: 0

    AppText {
        objectName: "homeMoreToolsHeading"
        Layout.topMargin: root.headingSpace - 16
        Layout.bottomMargin: 4
        //% "More tools"
        text: qsTrId("home_more_tools")
        textStyle: AppTextStyle.TitleSmall
    }

    AppListRow {
        objectName: "homeToolJdAnalysis"
        Layout.fillWidth: true
        iconName: "work_outline"
        //% "JD Analysis"
        title: qsTrId("home_nav_jd_analysis")
        //% "Extract role requirements, validation points, and interview preparation focus."
        subtitle: qsTrId("home_tool_jd_analysis_subtitle")
        tappable: true
        onClicked: root.jdAnalysisTapped()
    }

    AppListDivider {
        visible: root.showsWrittenTest
        Layout.fillWidth: true
    }

    AppListRow {
        objectName: "homeToolWrittenTest"
        visible: root.showsWrittenTest
        Layout.fillWidth: true
        iconName: "content_paste"
        //% "Assessment Copilot"
        title: qsTrId("home_nav_written_test")
        //% "Real-time analysis of various questions, improve problem-solving efficiency"
        subtitle: qsTrId("home_tool_written_test_subtitle")
        tappable: true
        onClicked: root.writtenTestTapped()
    }

    AppListDivider {
        Layout.fillWidth: true
    }

    AppListRow {
        objectName: "homeToolQuestionBank"
        Layout.fillWidth: true
        iconName: "menu_book"
        //% "Interview Question Bank"
        title: qsTrId("home_nav_interview_questions")
        //% "Browse real interview questions by company, role, and topic"
        subtitle: qsTrId("home_tool_question_bank_subtitle")
        tappable: true
        onClicked: root.questionBankTapped()

        // The page opens outside the app's own screens.
        trailing: Component {
            AppIcon {
                name: "north_east"
                size: 14
                color: Theme.hint
            }
        }
    }
}
