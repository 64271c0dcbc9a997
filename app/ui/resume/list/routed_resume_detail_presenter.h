#pragma once

#include "ui/resume/list/resume_detail_presenter.h"
#include "ui/resume/workspace/resume_workspace.h"

#include <memory>

namespace vantoro {

class AnalyticsContextProvider;
class AppAnalyticsService;
class Clock;
class CoveringPageNavigator;
class NotificationManager;
class ResumeAnalysisPendingCreateStore;
class ResumeAnalysisRepository;
class ResumeAnalysisViewModel;

// Shows a record as the resume screen pushed over the list, or on wide windows as the panel
// over it, each with an analysis view model of its own.
class RoutedResumeDetailPresenter final : public ResumeDetailPresenter {
public:
    struct Services {
        // Its navigator is `pages`, whose pushes the panel steps aside for.
        ResumeWorkspace::Dependencies workspace;
        CoveringPageNavigator& pages;
        NotificationManager& notifications;
        AnalyticsContextProvider& analyticsContext;
        AppAnalyticsService& analytics;
        ResumeAnalysisPendingCreateStore& analysisPendingCreates;
        ResumeAnalysisRepository& analyses;
        Clock& clock;
    };

    explicit RoutedResumeDetailPresenter(Services services);

    [[nodiscard]] QCoro::Task<void> present(Thread record, bool onAnalysis, bool expanded) override;

private:
    [[nodiscard]] std::unique_ptr<ResumeAnalysisViewModel> analysisFor(const Thread& record) const;
    QCoro::Task<void> pushScreen(Thread record, ResumeWorkspaceTab::Value tab);
    QCoro::Task<void> showPanel(Thread record, ResumeWorkspaceTab::Value tab);

    Services m_services;
};

} // namespace vantoro
