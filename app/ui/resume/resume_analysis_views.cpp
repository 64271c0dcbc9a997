#include "ui/resume/resume_analysis_views.h"

#include "ui/resume/resume_analysis_placeholder_page.h"

namespace vantoro {

namespace {

QUrl placeholderView(const QString& file)
{
    return QUrl(u"qrc:/qt/qml/Vantoro/ui/resume/"_qs + file);
}

} // namespace

ResumeAnalysisViews placeholderResumeAnalysisViews()
{
    return {
        .workspaceView = placeholderView(u"ResumeAnalysisWorkspacePlaceholder.qml"_qs),
        .historyPage =
            [](ResumeAnalysisViewModel*, PageNavigator& navigator) {
                return PageRoute{
                    .name = u"ResumeAnalysisHistoryScreen"_qs,
                    .page = placeholderView(u"ResumeAnalysisHistoryPlaceholder.qml"_qs),
                    .viewModel
                    = std::make_unique<ResumeAnalysisPlaceholderPage>(u"ResumeAnalysisHistoryScreen"_qs, navigator),
                };
            },
        .statusAction = placeholderView(u"ResumeAnalysisStatusPlaceholder.qml"_qs),
    };
}

} // namespace vantoro
