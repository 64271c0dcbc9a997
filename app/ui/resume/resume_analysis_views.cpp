/*
 * Supplies the QML locations of the analysis tab and status control, and a factory that builds the
 * history page's route.
 */
#include "ui/resume/resume_analysis_views.h"

#include "ui/resume_analysis/views/resume_analysis_history_page.h"

namespace vantoro {

namespace {

QUrl analysisView(const QString& file)
{
    return QUrl(u"qrc:/qt/qml/Vantoro/ui/resume_analysis/views/"_qs + file);
}

} // namespace

ResumeAnalysisViews appResumeAnalysisViews()
{
    return {
        .workspaceView = analysisView(u"ResumeAnalysisWorkspaceView.qml"_qs),
        .historyPage =
            [](ResumeAnalysisViewModel* viewModel, PageNavigator& navigator) {
                // Each call makes a new page model that the route owns; `viewModel` is handed on
                // as a plain pointer, so the route does not own it.
                return PageRoute{
                    .name = u"ResumeAnalysisHistoryScreen"_qs,
                    .page = analysisView(u"ResumeAnalysisHistoryScreen.qml"_qs),
                    .viewModel = std::make_unique<ResumeAnalysisHistoryPage>(viewModel, navigator),
                };
            },
        .statusAction = analysisView(u"ResumeAnalysisStatusAction.qml"_qs),
    };
}

} // namespace vantoro
