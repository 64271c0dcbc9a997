#include "jd_analysis_compact_presenter.h"

#include "ui/jd_analysis/jd_analysis_screen_model.h"
#include "ui/jd_analysis/jd_analysis_screen_rules.h"
#include "utils/detached.h"

namespace vantoro {

namespace {

JdAnalysisCompactPresenter::Content compactContent(JdAnalysisCompactMode mode, const JdAnalysisViewModel& model)
{
    using Content = JdAnalysisCompactPresenter::Content;
    if (model.selectedAttempt())
        return Content::Report;
    if (mode != JdAnalysisCompactMode::detail)
        return Content::Form;
    if (model.isLoadingConfig() || model.isLoadingAttempts() || model.isLoadingAttempt())
        return Content::Loading;
    return Content::Unavailable;
}

} // namespace

JdAnalysisCompactPresenter::JdAnalysisCompactPresenter(QObject* parent)
    : QObject(parent)
{
}

void JdAnalysisCompactPresenter::setScreen(JdAnalysisScreenModel* screen)
{
    if (m_screen == screen)
        return;
    disconnect(m_connection);
    m_screen = screen;
    if (m_screen)
        m_connection
            = connect(m_screen->viewModel(), &JdAnalysisViewModel::changed, this, &JdAnalysisCompactPresenter::rebuild);
    rebuild();
    emit screenChanged();
}

JdAnalysisCompactPresenter::Page JdAnalysisCompactPresenter::page() const
{
    if (!m_screen)
        return Dashboard;
    switch (m_screen->compactMode()) {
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
    if (!m_screen) {
        m_offersUseForInterview = false;
        m_historyLoading = false;
        m_historyEmpty = true;
        m_refreshing = false;
        m_content = Form;
        emit changed();
        return;
    }
    const JdAnalysisViewModel& model = *m_screen->viewModel();
    m_offersUseForInterview
        = JdAnalysisScreenRules::compactAppBarAttachment(m_screen->compactMode(), model.selectedAttempt()).has_value();
    m_historyLoading = model.isLoadingConfig() || model.isLoadingAttempts();
    m_historyEmpty = model.attempts().isEmpty();
    m_refreshing = model.isLoadingAttempts();
    m_content = compactContent(m_screen->compactMode(), model);
    emit changed();
}

bool JdAnalysisCompactPresenter::showsAppBar(int windowWidth) const
{
    return JdAnalysisScreenRules::showsCompactAppBar(windowWidth);
}

void JdAnalysisCompactPresenter::refresh()
{
    if (m_screen)
        runDetached(this, m_screen->viewModel()->refreshAttempts());
}

} // namespace vantoro
