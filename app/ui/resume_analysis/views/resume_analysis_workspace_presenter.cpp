/*
 * Translates the view model's state into values QML can bind to, and button presses back into view
 * model operations. rebuild() runs when the view model is swapped and whenever it signals a
 * change; it takes a fresh snapshot and then emits changed(). The button methods act on that
 * snapshot, so they do what the screen last offered. Most operations are started through
 * runDetached() and not waited for here.
 */
#include "resume_analysis_workspace_presenter.h"

#include "resume_analysis_copy.h"
#include "ui/resume_analysis/resume_analysis_view_model.h"
#include "utils/detached.h"

#include <QVariantMap>

namespace vantoro {

// The report model is both a member and a QObject child. Members are destroyed before the QObject
// base, so it leaves the child list before the base would delete its children.
ResumeAnalysisWorkspacePresenter::ResumeAnalysisWorkspacePresenter(QObject* parent)
    : QObject(parent)
    , m_report(this)
{
}

void ResumeAnalysisWorkspacePresenter::setViewModel(ResumeAnalysisViewModel* viewModel)
{
    if (m_viewModel == viewModel)
        return;
    // Without this the previous view model would go on triggering rebuilds. On the first call the
    // connection is still empty and disconnecting does nothing.
    disconnect(m_connection);
    m_viewModel = viewModel;
    if (m_viewModel)
        m_connection
            = connect(m_viewModel, &ResumeAnalysisViewModel::changed, this, &ResumeAnalysisWorkspacePresenter::rebuild);
    // Rebuilding comes before the signal so that whoever reacts to viewModelChanged already reads
    // the new view model's screen.
    rebuild();
    emit viewModelChanged();
}

void ResumeAnalysisWorkspacePresenter::rebuild()
{
    if (!m_viewModel) {
        m_screen = {};
        emit changed();
        return;
    }
    const ResumeAnalysisViewModel& model = *m_viewModel;
    m_screen = resumeAnalysisWorkspaceScreen(ResumeAnalysisWorkspaceFacts::of(model));
    m_setupFacts = ResumeAnalysisSetupFacts::of(model);
    m_setup = resumeAnalysisSetupScreen(m_setupFacts);
    // These three are filled only when an attempt is selected, so they are cleared first to keep
    // an earlier attempt's values from showing.
    m_isQueued = false;
    m_elapsedText.clear();
    m_expectedDuration.clear();
    if (const std::optional<ResumeAnalysisAttemptDetail>& attempt = model.selectedAttempt()) {
        m_isQueued = attempt->status == ResumeAnalysisAttemptStatus::queued;
        //% "Elapsed"
        m_elapsedText = qtTrId("resume_analysis_view_elapsed") + u' ' + resumeAnalysisElapsedText(model.pollElapsed());
        // An attempt without a matching tier option leaves the expected duration empty.
        if (const std::optional<ResumeAnalysisTierOption> option = resumeAnalysisTierOptionFor(*attempt, model))
            m_expectedDuration = resumeAnalysisDurationLabel(option->expectedDuration);
        // The report model is touched only when the report view shows, and before changed() is
        // emitted, so QML finds its content ready when it switches views.
        if (m_screen.view == ResumeAnalysisWorkspaceScreen::View::report)
            m_report.apply(*attempt);
    }
    emit changed();
}

QString ResumeAnalysisWorkspacePresenter::primaryLabel() const
{
    //% "Analyze again"
    return m_screen.primaryLabel.isEmpty() ? qtTrId("resume_analysis_view_analyze_again") : m_screen.primaryLabel;
}

QString ResumeAnalysisWorkspacePresenter::updateLabel() const
{
    //% "Update report"
    return m_screen.updateLabel.isEmpty() ? qtTrId("resume_analysis_view_update_report") : m_screen.updateLabel;
}

// Plain maps, because QML reads them by name. The tier travels as an int, the form that
// selectedTier() returns and chooseTier() accepts.
QVariantList ResumeAnalysisWorkspacePresenter::tierOptions() const
{
    QVariantList options;
    for (const ResumeAnalysisTierOption& option : m_setupFacts.tierOptions) {
        options.append(QVariantMap{{u"tier"_qs, static_cast<int>(option.displayTier)},
                                   {u"name"_qs, resumeAnalysisTierName(option.displayTier)},
                                   {u"description"_qs, resumeAnalysisTierDescription(option.displayTier)},
                                   {u"duration"_qs, resumeAnalysisDurationLabel(option.expectedDuration)}});
    }
    return options;
}

void ResumeAnalysisWorkspacePresenter::primary()
{
    if (!m_viewModel)
        return;
    using Action = ResumeAnalysisWorkspaceScreen::Action;
    // The action and its label come from the same screen snapshot, so the button does what it says
    // even if the view model has moved on since.
    switch (m_screen.primary) {
    case Action::refreshAttempts:
        runDetached(this, m_viewModel->refreshAttempts());
        break;
    case Action::retrySelectedAttempt:
        runDetached(this, m_viewModel->retrySelectedAttempt());
        break;
    case Action::pollSelected:
        // The id is optional, so it is checked before being dereferenced; without one the press
        // does nothing.
        if (m_screen.primaryAttemptId)
            m_viewModel->pollAttemptUntilTerminal(*m_screen.primaryAttemptId);
        break;
    case Action::selectAttempt:
        if (m_screen.primaryAttemptId)
            runDetached(this, m_viewModel->selectAttempt(*m_screen.primaryAttemptId));
        break;
    case Action::startNew:
        m_viewModel->startNew();
        break;
    case Action::none:
        break;
    }
}

void ResumeAnalysisWorkspacePresenter::viewPreviousReport()
{
    if (m_viewModel && m_screen.previousReportId)
        runDetached(this, m_viewModel->selectAttempt(*m_screen.previousReportId));
}

void ResumeAnalysisWorkspacePresenter::chooseTier(int tier)
{
    if (m_viewModel)
        m_viewModel->selectDisplayTier(static_cast<ResumeAnalysisDisplayTier>(tier));
}

// Checks startEnabled again because an invokable can be called whatever state the button is in.
void ResumeAnalysisWorkspacePresenter::start()
{
    if (m_viewModel && m_setup.startEnabled)
        runDetached(this, m_viewModel->createAnalysis());
}

void ResumeAnalysisWorkspacePresenter::retrySave()
{
    // The empty handler receives the result and drops it, so nothing here reacts to the outcome.
    if (m_viewModel)
        runDetached(this, m_viewModel->retryResumeSave(), [](const Result<void>&) {});
}

void ResumeAnalysisWorkspacePresenter::retryOptions()
{
    if (m_viewModel)
        runDetached(this, m_viewModel->refreshConfig(true));
}

} // namespace vantoro
