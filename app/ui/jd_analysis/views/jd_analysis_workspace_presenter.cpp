/*
 * Turns the view model's state into a snapshot that QML binds to. Setting a screen, or a change in
 * its view model, runs rebuild, which computes a fresh State and announces it only when it differs
 * from the stored one. The invokables go the other way, passing the user's choices to the view
 * model, and do nothing while no screen is set.
 */
#include "jd_analysis_workspace_presenter.h"

#include "ui/jd_analysis/jd_analysis_labels.h"
#include "ui/jd_analysis/jd_analysis_screen_model.h"
#include "ui/jd_analysis/jd_analysis_screen_rules.h"
#include "utils/detached.h"

namespace vantoro {

namespace {

JdAnalysisWorkspacePresenter::View viewOf(JdAnalysisWorkspace workspace)
{
    switch (workspace) {
    case JdAnalysisWorkspace::loading:
        return JdAnalysisWorkspacePresenter::Loading;
    case JdAnalysisWorkspace::report:
        return JdAnalysisWorkspacePresenter::Report;
    case JdAnalysisWorkspace::create:
        break;
    }
    return JdAnalysisWorkspacePresenter::Create;
}

} // namespace

JdAnalysisWorkspacePresenter::JdAnalysisWorkspacePresenter(QObject* parent)
    : QObject(parent)
{
}

void JdAnalysisWorkspacePresenter::setScreen(JdAnalysisScreenModel* screen)
{
    if (!m_binding.bind(screen, this, [this] { rebuild(); }))
        return;
    // Binding doesn't run the callback by itself, so the new screen's present state has to be read
    // here.
    rebuild();
    emit screenChanged();
}

void JdAnalysisWorkspacePresenter::rebuild()
{
    // Starting from defaults clears the loading header when there is no screen or no titled
    // summary, so an earlier attempt's title can't linger.
    State state;
    if (screen()) {
        const JdAnalysisViewModel& model = *screen()->viewModel();
        state.view = viewOf(JdAnalysisScreenRules::workspace(model.isLoadingAttempt(), model.selectedAttempt()));
        const auto summary = JdAnalysisScreenRules::selectingSummary(model.loadingAttemptId(), model.selectedAttempt(),
                                                                     model.attempts());
        if (summary && !summary->title.isEmpty()) {
            state.loadingTitle = summary->title;
            state.loadingStatusLabel = jdAnalysisStatusLabel(summary->status);
            state.loadingStatusTone = jdAnalysisStatusTone(summary->status);
        }
        state.isLoadingAttempts = model.isLoadingAttempts();
    }
    if (state == m_state)
        return;
    m_state = std::move(state);
    emit changed();
}

void JdAnalysisWorkspacePresenter::refresh()
{
    if (screen())
        runDetached(this, screen()->viewModel()->refreshAttempts());
}

void JdAnalysisWorkspacePresenter::selectAttempt(qint64 attemptId)
{
    if (screen())
        runDetached(this, screen()->viewModel()->selectAttempt(attemptId));
}

void JdAnalysisWorkspacePresenter::startNewAnalysis()
{
    if (screen())
        screen()->viewModel()->startNewAnalysis();
}

} // namespace vantoro
