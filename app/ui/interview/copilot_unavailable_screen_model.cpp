/*
 * Sends the navigator to "/" when asked to go home, and does nothing once the navigator is gone.
 */
#include "ui/interview/copilot_unavailable_screen_model.h"

#include "utils/page_navigator.h"

namespace vantoro {

CopilotUnavailableScreenModel::CopilotUnavailableScreenModel(PageNavigator& navigator, QObject* parent)
    : QObject(parent)
    , m_navigator(&navigator)
{
}

void CopilotUnavailableScreenModel::goHome()
{
    if (m_navigator)
        m_navigator->go(u"/"_qs);
}

} // namespace vantoro
