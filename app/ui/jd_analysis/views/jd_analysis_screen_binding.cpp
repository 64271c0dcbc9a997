/*
 * Moves the single change connection from one screen's view model to the next, so a presenter
 * hears from the bound screen alone.
 */
#include "jd_analysis_screen_binding.h"

#include "ui/jd_analysis/jd_analysis_screen_model.h"
#include "ui/jd_analysis/jd_analysis_view_model.h"

namespace vantoro {

bool JdAnalysisScreenBinding::bind(JdAnalysisScreenModel* screen, QObject* receiver, std::function<void()> changed)
{
    if (m_screen == screen)
        return false;
    QObject::disconnect(m_connection);
    m_screen = screen;
    // Null leaves the binding empty, with no connection.
    if (m_screen)
        m_connection
            = QObject::connect(m_screen->viewModel(), &JdAnalysisViewModel::changed, receiver, std::move(changed));
    return true;
}

} // namespace vantoro
