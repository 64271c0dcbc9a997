import QtQuick
import Vantoro

// One page of the narrow layout, chosen by the route: the dashboard, the new-analysis page
// or one analysis.
Loader {
    id: root

    required property JdAnalysisScreenModel screen
    required property JdAnalysisCompactPresenter presenter

    objectName: "jdAnalysisCompactView"
    sourceComponent: presenter.page === JdAnalysisCompactPresenter.Dashboard ? dashboard
                   : presenter.page === JdAnalysisCompactPresenter.Create ? createPage : detailPage

    Component {
        id: dashboard

        JdAnalysisDashboard {
            screen: root.screen
            presenter: root.presenter
        }
    }

    Component {
        id: createPage

        JdAnalysisCreatePage {
            screen: root.screen
            presenter: root.presenter
        }
    }

    Component {
        id: detailPage

        JdAnalysisDetailPage {
            screen: root.screen
            presenter: root.presenter
        }
    }
}
