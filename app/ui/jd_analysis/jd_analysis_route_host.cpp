/*
 * Assembles the objects behind one route visit and wires them together. The scoped dialogs are
 * made first because the file chooser and the copilot actions both use them, and the screen last
 * because it needs all of these.
 */
#include "jd_analysis_route_host.h"

#include "ui/core/ui/dialog_file_chooser.h"
#include "ui/interview/copilot_entry_actions_impl.h"
#include "utils/notification/notification.h"
#include "utils/scoped_dialog_presenter.h"

namespace vantoro {

JdAnalysisRouteHost::JdAnalysisRouteHost(const Services& services, std::optional<qint64> initialAttemptId,
                                         JdAnalysisCompactMode compactMode, JdAnalysisScreenModel::Actions actions,
                                         QObject* parent)
    : QObject(parent)
    , m_dialogs(std::make_unique<ScopedDialogPresenter>(services.dialogs))
    , m_files(std::make_unique<DialogFileChooser>(*m_dialogs, services.preferences))
    , m_copilot(std::make_unique<CopilotEntryActionsImpl>(services.navigator, *m_dialogs, services.platform))
{
    // Replaces any start action the caller passed, and must happen before the actions are moved
    // into the screen. The raw copilot pointer stays valid because members are destroyed in
    // reverse order, the screen first.
    if (!actions.pickAttachment) {
        actions.startInterview = [copilot = m_copilot.get()](const InterviewJdAttachment& attachment) {
            copilot->startInterview(attachment);
        };
    }
    m_screen = std::make_unique<JdAnalysisScreenModel>(services.repository, services.clock, *m_files, initialAttemptId,
                                                       compactMode, std::move(actions));
    // The notifications are captured by reference, so they must outlive this host.
    connect(m_screen.get(), &JdAnalysisScreenModel::imageReadFailed, this, [&notifications = services.notifications] {
        //% "This image could not be read. Try another screenshot."
        notifications.showMessageBar(qtTrId("jd_analysis_screen_image_read_failed"));
    });
}

JdAnalysisRouteHost::~JdAnalysisRouteHost()
{
    // An open file dialog answers into the screen: it ends while the screen is here.
    m_dialogs->close();
}

} // namespace vantoro
