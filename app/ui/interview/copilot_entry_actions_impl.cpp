/*
 * Starts the two copilot flows by pushing a route, each flow detached so the caller gets control
 * back at once. An interview first waits for the mode dialog: running here leads to the settings
 * page with the pending values, any other choice to the relay page. The written test asks nothing
 * and takes its route from the platform's role. Both flows end in `push`, which does nothing once
 * the navigator has gone.
 */
#include "ui/interview/copilot_entry_actions_impl.h"

#include "platform/pc_relay/pc_relay_purpose.h"
#include "ui/core/navigation/interview_route_extra.h"
#include "ui/core/platform/app_platform.h"
#include "ui/interview/interview_mode_dialog_model.h"
#include "utils/detached.h"
#include "utils/dialog_presenter.h"
#include "utils/page_navigator.h"

namespace vantoro {

namespace {

// Built outside the coroutine, where GCC 12 mishandles braced temporaries.
QVariant runHereSettingsExtra(std::optional<InterviewJdAttachment> pendingJdAttachment,
                              std::optional<QString> pendingResumeId)
{
    // The mode is fixed to `doubleStream` on this path; the two pending values pass through
    // unchanged, present or not.
    return QVariant::fromValue(InterviewSettingsRouteExtra{.interviewMode = InterviewCopilotSessionMode::doubleStream,
                                                           .pendingJdAttachment = std::move(pendingJdAttachment),
                                                           .pendingResumeId = std::move(pendingResumeId)});
}

} // namespace

CopilotEntryActionsImpl::CopilotEntryActionsImpl(PageNavigator& navigator, DialogPresenter& dialogs,
                                                 const AppPlatform& platform)
    : m_navigator(&navigator)
    , m_dialogs(dialogs)
    , m_platform(platform)
{
}

CopilotEntryActionsImpl::~CopilotEntryActionsImpl() = default;

void CopilotEntryActionsImpl::startInterview(std::optional<InterviewJdAttachment> pendingJdAttachment,
                                             std::optional<QString> pendingResumeId)
{
    // The values are moved into the coroutine's own parameters, so they stay valid after this
    // function has returned while the dialog is still open.
    runDetached(&m_lifetime, chooseInterviewMode(std::move(pendingJdAttachment), std::move(pendingResumeId)));
}

void CopilotEntryActionsImpl::startWrittenTest()
{
    // The route follows the role alone: a sender goes to the relay page with the written test as
    // its purpose, a receiver to the settings page, an unsupported platform to the page that says
    // so.
    switch (m_platform.writtenTestRoleFor()) {
    case WrittenTestPlatformRole::Sender:
        return push(u"/copilot/pc-relay"_qs, QVariant::fromValue(PcRelayPurpose::writtenTest));
    case WrittenTestPlatformRole::Receiver:
        return push(u"/copilot/written-test/settings"_qs, {});
    case WrittenTestPlatformRole::Unsupported:
        return push(u"/copilot/written-test/unavailable"_qs, {});
    }
}

QCoro::Task<void> CopilotEntryActionsImpl::chooseInterviewMode(std::optional<InterviewJdAttachment> pendingJdAttachment,
                                                               std::optional<QString> pendingResumeId)
{
    // Taken before the wait, because these actions may be destroyed while the dialog is open.
    // After the `co_await` no member may be touched until `alive` has been checked; reading the
    // mode before that check is fine, since `modeOf` is static.
    const QPointer<QObject> alive(&m_lifetime);
    // The presenter is app-wide; the model lives until the dialog has closed.
    DialogPresenter& dialogs = m_dialogs;
    InterviewModeDialogModel model(pendingJdAttachment.has_value(), m_platform.isDesktop());
    DialogRoute route{.dialog = QUrl(u"qrc:/qt/qml/Vantoro/ui/interview/InterviewModeDialog.qml"_qs),
                      .viewModel = &model};
    const QVariant result = co_await dialogs.showDialog(std::move(route));
    const std::optional<InterviewModeDialogModel::Mode> mode = InterviewModeDialogModel::modeOf(result);
    // A dialog closed without a choice yields no mode and ends here, with no page opened.
    if (!alive || !mode)
        co_return;
    if (*mode == InterviewModeDialogModel::RunHere) {
        push(u"/copilot/interview/settings"_qs,
             runHereSettingsExtra(std::move(pendingJdAttachment), std::move(pendingResumeId)));
        co_return;
    }
    // The phone's interview starts from its own choices: neither pending value goes along.
    push(u"/copilot/pc-relay"_qs, QVariant::fromValue(PcRelayPurpose::interview));
}

void CopilotEntryActionsImpl::push(const QString& location, const QVariant& extra)
{
    if (m_navigator)
        runDetached(m_navigator, m_navigator->pushLocation(location, extra));
}

} // namespace vantoro
