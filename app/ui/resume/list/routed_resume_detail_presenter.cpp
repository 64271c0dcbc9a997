/*
 * Shows one resume record either as a tracked page pushed on the workspace's navigator or as a
 * panel inside a dialog. present() turns the analysis flag into a starting tab and picks the
 * route; both routes build a fresh analysis view model for the record's id. Awaiting present()
 * lasts as long as the awaited push or dialog call.
 */
#include "ui/resume/list/routed_resume_detail_presenter.h"

#include "ui/core/navigation/tracked_navigation.h"
#include "ui/resume/list/covering_page_navigator.h"
#include "ui/resume/list/resume_detail_host_model.h"
#include "ui/resume/resume_view_model.h"
#include "ui/resume/workspace/resume_display_screen_model.h"
#include "ui/resume_analysis/resume_analysis_view_model.h"
#include "utils/dialog_presenter.h"

#include <QUrl>

namespace vantoro {

RoutedResumeDetailPresenter::RoutedResumeDetailPresenter(Services services)
    : m_services(std::move(services))
{
}

std::unique_ptr<ResumeAnalysisViewModel> RoutedResumeDetailPresenter::analysisFor(const Thread& record) const
{
    return std::make_unique<ResumeAnalysisViewModel>(
        ResumeAnalysisViewModel::Dependencies{
            .analytics = m_services.analytics,
            .pendingCreates = m_services.analysisPendingCreates,
            .repository = m_services.analyses,
            .saves = m_services.workspace.resumes,
            .clock = m_services.clock,
        },
        record.id);
}

QCoro::Task<void> RoutedResumeDetailPresenter::present(Thread record, bool onAnalysis, bool expanded)
{
    const ResumeWorkspaceTab::Value tab = onAnalysis ? ResumeWorkspaceTab::Analysis : ResumeWorkspaceTab::Content;
    if (expanded)
        co_await showPanel(std::move(record), tab);
    else
        co_await pushScreen(std::move(record), tab);
}

QCoro::Task<void> RoutedResumeDetailPresenter::pushScreen(Thread record, ResumeWorkspaceTab::Value tab)
{
    // Copied out before the record is moved into the same constructor call below. A record without
    // a resume gives a default-constructed one.
    const Resume resume = record.resume.value_or(Resume{});
    std::unique_ptr<ResumeAnalysisViewModel> analysis = analysisFor(record);
    PageRoute route{
        .name = u"ResumeDisplayScreen"_qs,
        .page = QUrl(u"qrc:/qt/qml/Vantoro/ui/resume/workspace/ResumeDisplayScreen.qml"_qs),
        .viewModel = std::make_unique<ResumeDisplayScreenModel>(m_services.workspace, resume, std::move(record),
                                                                std::move(analysis), tab),
    };
    const QString screenName = u"resume_detail"_qs;
    co_await pushTrackedScreen(m_services.workspace.navigator, m_services.analyticsContext, m_services.analytics,
                               std::move(route), screenName);
}

QCoro::Task<void> RoutedResumeDetailPresenter::showPanel(Thread record, ResumeWorkspaceTab::Value tab)
{
    // The switch offers the records loaded when the panel opened.
    const QList<Thread> records = m_services.workspace.resumes.threads()->threads();
    // Builds the panel for whichever record is to be shown, with an analysis view model of its own
    // each time. The lambda holds `this`, so the presenter must outlive the dialog, and its own
    // copy of the records.
    ResumeDetailHostModel::PanelFactory makePanel = [this, records](Thread shown, ResumeWorkspaceTab::Value shownTab,
                                                                    ResumeDetailPanelModel::CloseAction close,
                                                                    ResumeDetailPanelModel::SwitchAction switchTo) {
        // Made before `shown` is moved, because it reads the record's id.
        std::unique_ptr<ResumeAnalysisViewModel> analysis = analysisFor(shown);
        return std::make_unique<ResumeDetailPanelModel>(m_services.workspace, std::move(shown), std::move(analysis),
                                                        std::move(close), shownTab, records, std::move(switchTo));
    };
    // The host lives in this coroutine's frame and the route gets only its address, so the dialog
    // must be awaited here; returning earlier would leave it a dangling pointer.
    ResumeDetailHostModel host(m_services.workspace.resumes, m_services.workspace.dialogs, m_services.notifications,
                               std::move(makePanel), std::move(record), tab);
    CoveringPageNavigator& pages = m_services.pages;
    // The signal reports only later changes, so the current state is set by hand first.
    host.setCovered(pages.covered());
    // With the host as context object, the connection ends when the host is destroyed, so the
    // captured reference is not used afterwards.
    QObject::connect(&pages, &CoveringPageNavigator::coveredChanged, &host,
                     [&host, &pages] { host.setCovered(pages.covered()); });
    DialogRoute route{.dialog = QUrl(u"qrc:/qt/qml/Vantoro/ui/resume/list/ResumeDetailHostDialog.qml"_qs),
                      .viewModel = &host};
    co_await m_services.workspace.dialogs.showDialog(std::move(route));
}

} // namespace vantoro
