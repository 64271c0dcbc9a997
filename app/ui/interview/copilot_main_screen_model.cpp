/*
 * Forwards the copilot page's two actions, starting an interview through the owned entry actions
 * and opening the download page through the shared launcher.
 */
#include "ui/interview/copilot_main_screen_model.h"

#include "ui/interview/client_download_page.h"
#include "ui/interview/copilot_entry_actions.h"

namespace vantoro {

CopilotMainScreenModel::CopilotMainScreenModel(std::unique_ptr<CopilotEntryActions> entryActions, UrlLauncher& launcher,
                                               QUrl website, bool showsDownloadPanel, QObject* parent)
    : QObject(parent)
    , m_entryActions(std::move(entryActions))
    , m_launcher(launcher)
    , m_website(std::move(website))
    , m_showsDownloadPanel(showsDownloadPanel)
{
}

// Defined here because the header only forward-declares `CopilotEntryActions`, and `unique_ptr`
// needs the complete type to delete it.
CopilotMainScreenModel::~CopilotMainScreenModel() = default;

void CopilotMainScreenModel::startInterview()
{
    m_entryActions->startInterview();
}

void CopilotMainScreenModel::openDownloadPage()
{
    openClientDownloadPage(m_launcher, m_website);
}

} // namespace vantoro
