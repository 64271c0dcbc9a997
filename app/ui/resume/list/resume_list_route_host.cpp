#include "ui/resume/list/resume_list_route_host.h"

#include "ui/interview/copilot_entry_actions.h"
#include "ui/knowledge_base/panel/knowledge_base_panel_model.h"
#include "ui/resume/editors/resume_section_editors.h"
#include "ui/resume/list/covering_page_navigator.h"
#include "ui/resume/list/resume_detail_presenter.h"
#include "ui/resume/list/resume_list_screen_model.h"
#include "ui/resume/view/resume_avatar_loader.h"
#include "utils/file_chooser.h"
#include "utils/scoped_dialog_presenter.h"

namespace vantoro {

ResumeListRouteHost::ResumeListRouteHost(Parts parts, const ScreenFactory& makeScreen, QObject* parent)
    : QObject(parent)
    , m_parts(std::move(parts))
    , m_screen(makeScreen(m_parts))
{
}

ResumeListRouteHost::~ResumeListRouteHost()
{
    // An open panel or editor works on the resumes and the parts: it ends while they are here.
    m_parts.dialogs->close();
}

} // namespace vantoro
