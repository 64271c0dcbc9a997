import QtQuick
import QtQuick.Layouts
import Vantoro

// One analysis on the narrow layout: its report, a spinner while it opens, or a card saying
// it cannot be shown.
JdAnalysisPageScroll {
    id: root

    required property JdAnalysisScreenModel screen
    required property JdAnalysisCompactPresenter presenter

    objectName: "jdAnalysisDetailPage"

    Spinner {
        objectName: "jdAnalysisDetailLoading"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 48
        implicitWidth: 32
        implicitHeight: 32
        visible: root.presenter.content === JdAnalysisCompactPresenter.Loading
        color: Theme.accent
    }

    AppCard {
        objectName: "jdAnalysisDetailUnavailable"
        Layout.fillWidth: true
        visible: root.presenter.content === JdAnalysisCompactPresenter.Unavailable

        AppText {
            width: parent.width
            text: qsTrId("jd_analysis_report_unavailable")
            font: Theme.scaled.font(15, Font.DemiBold)
            color: Theme.ink
            wrapMode: Text.Wrap
        }
    }

    Loader {
        objectName: "jdAnalysisReportSlot"
        Layout.fillWidth: true
        active: root.presenter.content === JdAnalysisCompactPresenter.Report
        visible: active

        sourceComponent: JdAnalysisReportView {
            screen: root.screen
            showUseAction: false
        }
    }
}
