#include "ui/resume/list/resume_list_route_host.h"

#include "ui/interview/copilot_entry_actions.h"
#include "ui/resume/editors/resume_section_editors.h"
#include "ui/resume/list/resume_detail_presenter.h"
#include "ui/resume/list/resume_list_screen_model.h"
#include "ui/resume/view/resume_avatar_loader.h"
#include "utils/file_chooser.h"

namespace vantoro {

ResumeListRouteHost::ResumeListRouteHost(Parts parts, const ScreenFactory& makeScreen, QObject* parent)
    : QObject(parent)
    , m_parts(std::move(parts))
    , m_screen(makeScreen(m_parts))
{
}

ResumeListRouteHost::~ResumeListRouteHost() = default;

} // namespace vantoro
