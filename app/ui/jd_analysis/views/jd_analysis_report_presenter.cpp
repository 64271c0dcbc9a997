/*
 * Derives the report's header, follow note and sections from the selected attempt, again on each
 * change that the screen binding reports. The sections go to their own model, while header and
 * note are cached and announced with one shared signal. The two actions rely on that cached state:
 * they do nothing unless the last rebuild offered them.
 */
#include "jd_analysis_report_presenter.h"

#include "ui/jd_analysis/jd_analysis_screen_model.h"

namespace vantoro {

namespace {

QString followNoteOf(const JdAnalysisViewModel& model)
{
    const auto& shown = model.selectedAttempt();
    // The stop belongs to one attempt. If another one is shown, its report must not carry the
    // note.
    if (!shown || model.stoppedAttemptId() != shown->attemptId)
        return {};
    switch (model.followStop()) {
    case JdAnalysisFollowStop::none:
        return {};
    case JdAnalysisFollowStop::failures:
        //% "The progress could not be checked, so automatic updates stopped."
        return qtTrId("jd_analysis_follow_stopped_failures");
    case JdAnalysisFollowStop::timedOut:
        break;
    }
    //% "The analysis is taking unusually long, so automatic updates stopped."
    return qtTrId("jd_analysis_follow_stopped_timeout");
}

} // namespace

JdAnalysisReportPresenter::JdAnalysisReportPresenter(QObject* parent)
    : QObject(parent)
    , m_sections(this)
{
}

void JdAnalysisReportPresenter::setScreen(JdAnalysisScreenModel* screen)
{
    if (!m_binding.bind(screen, this, [this] { rebuild(); }))
        return;
    rebuild();
    emit screenChanged();
}

void JdAnalysisReportPresenter::setShowUseAction(bool show)
{
    if (m_showUseAction == show)
        return;
    m_showUseAction = show;
    // The flag is an input of the layout, so the header has to be built again before the change is
    // announced.
    rebuild();
    emit showUseActionChanged();
}

void JdAnalysisReportPresenter::rebuild()
{
    const JdAnalysisViewModel* model = screen() ? screen()->viewModel() : nullptr;
    const bool hasAttempt = model && model->selectedAttempt();
    // Without an attempt the default layout replaces the old one, which clears header and sections
    // alike.
    const JdAnalysisReportLayout layout = hasAttempt
        ? JdAnalysisReportLayout::of(*model->selectedAttempt(), m_showUseAction)
        : JdAnalysisReportLayout{};
    const QString followNote = hasAttempt ? followNoteOf(*model) : QString();
    // Applied before the early return below, or a change in the sections alone would be lost. The
    // section model does its own comparison.
    m_sections.apply(layout.sections);
    if (hasAttempt == m_hasAttempt && layout.header == m_header && followNote == m_followNote)
        return;
    m_hasAttempt = hasAttempt;
    m_header = layout.header;
    m_followNote = followNote;
    emit headerChanged();
}

void JdAnalysisReportPresenter::useForInterview()
{
    // The action is optional, so it is tested before it is dereferenced.
    if (screen() && m_header.useAction)
        screen()->useForInterview(*m_header.useAction);
}

void JdAnalysisReportPresenter::resumeFollow()
{
    // A note is there only if the shown attempt was the stopped one at the last rebuild.
    if (screen() && !m_followNote.isEmpty())
        screen()->viewModel()->resumeStoppedFollow();
}

} // namespace vantoro
