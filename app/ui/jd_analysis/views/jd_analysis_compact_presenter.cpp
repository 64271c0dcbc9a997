/*
 * Turns the screen's mode and its view model into the few values the narrow layout binds.
 * `rebuild` caches the content and the history flags and announces them together, while `page`
 * reads the mode from the screen at each call. Without a screen, the page is the dashboard and the
 * cached values return to their initial state.
 */
#include "jd_analysis_compact_presenter.h"

#include "ui/jd_analysis/jd_analysis_screen_model.h"
#include "ui/jd_analysis/jd_analysis_screen_rules.h"
#include "utils/detached.h"

namespace vantoro {

namespace {

JdAnalysisCompactPresenter::Content compactContent(JdAnalysisCompactMode mode, const JdAnalysisViewModel& model)
{
    using Content = JdAnalysisCompactPresenter::Content;
    // The order of these tests matters: a selected attempt shows its report in any mode, also
    // while something is loading.
    if (model.selectedAttempt())
        return Content::Report;
    if (mode != JdAnalysisCompactMode::detail)
        return Content::Form;
    if (model.isLoadingConfig() || model.isLoadingAttempts() || model.isLoadingAttempt())
        return Content::Loading;
    // Reached in detail mode only, with no attempt selected and no load running that could still
    // bring one.
    return Content::Unavailable;
}

} // namespace

JdAnalysisCompactPresenter::JdAnalysisCompactPresenter(QObject* parent)
    : QObject(parent)
{
}

void JdAnalysisCompactPresenter::setScreen(JdAnalysisScreenModel* screen)
{
    // When `bind` answers false, nothing is rebuilt or announced.
    if (!m_binding.bind(screen, this, [this] { rebuild(); }))
        return;
    rebuild();
    emit screenChanged();
}

JdAnalysisCompactPresenter::Page JdAnalysisCompactPresenter::page() const
{
    if (!screen())
        return Dashboard;
    switch (screen()->compactMode()) {
    case JdAnalysisCompactMode::create:
        return Create;
    case JdAnalysisCompactMode::detail:
        return Detail;
    case JdAnalysisCompactMode::dashboard:
        break;
    }
    return Dashboard;
}

void JdAnalysisCompactPresenter::rebuild()
{
    if (!screen()) {
        m_offersUseForInterview = false;
        m_historyLoading = false;
        m_historyEmpty = true;
        m_refreshing = false;
        m_content = Form;
        emit changed();
        return;
    }
    const JdAnalysisViewModel& model = *screen()->viewModel();
    m_offersUseForInterview
        = JdAnalysisScreenRules::compactAppBarAttachment(screen()->compactMode(), model.selectedAttempt()).has_value();
    // Wider than `m_refreshing`: while only the configuration loads, the history counts as loading
    // but not as refreshing.
    m_historyLoading = model.isLoadingConfig() || model.isLoadingAttempts();
    // Can be true during a load as well, so emptiness alone does not mean that the user has no
    // analyses.
    m_historyEmpty = model.attempts().isEmpty();
    m_refreshing = model.isLoadingAttempts();
    m_content = compactContent(screen()->compactMode(), model);
    emit changed();
}

bool JdAnalysisCompactPresenter::showsAppBar(int windowWidth) const
{
    return JdAnalysisScreenRules::showsCompactAppBar(windowWidth);
}

void JdAnalysisCompactPresenter::refresh()
{
    if (screen())
        runDetached(this, screen()->viewModel()->refreshAttempts());
}

} // namespace vantoro
