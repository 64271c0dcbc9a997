import QtQuick
import QtQuick.Layouts
import Vantoro

// The narrow new-analysis page: the form, until the submitted analysis shows in its place.
JdAnalysisPageScroll {
    id: root

    required property JdAnalysisScreenModel screen
    required property JdAnalysisCompactPresenter presenter

    objectName: "jdAnalysisCreatePage"

    JdAnalysisCreateForm {
        Layout.fillWidth: true
        visible: root.presenter.content === JdAnalysisCompactPresenter.Form
        screen: root.screen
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
