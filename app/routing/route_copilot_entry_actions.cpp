/*
 * Starts the copilot's flows by pushing routes: each public method picks a location and an extra
 * and passes them to one private push. The platform's role decides where the written test leads.
 */
#include "routing/route_copilot_entry_actions.h"

#include "platform/pc_relay/pc_relay_purpose.h"
#include "routing/interview_route_extra.h"
#include "ui/core/platform/app_platform.h"
#include "utils/detached.h"
#include "utils/page_navigator.h"

namespace vantoro {

// The navigator is held by a QPointer, which turns null when it is destroyed; the platform is a
// plain reference and must outlive this object.
RouteCopilotEntryActions::RouteCopilotEntryActions(PageNavigator& navigator, const AppPlatform& platform)
    : m_navigator(&navigator)
    , m_platform(platform)
{
}

void RouteCopilotEntryActions::startInterview(std::optional<InterviewJdAttachment> pendingJdAttachment,
                                              std::optional<QString> pendingResumeId)
{
    push(u"/copilot/interview/settings"_qs,
         QVariant::fromValue(InterviewSettingsRouteExtra{.interviewMode = InterviewCopilotSessionMode::doubleStream,
                                                         .pendingJdAttachment = std::move(pendingJdAttachment),
                                                         .pendingResumeId = std::move(pendingResumeId)}));
}

void RouteCopilotEntryActions::startWrittenTest()
{
    // The role is asked at each start. Only the sender's route gets an extra, the purpose that the
    // relay page needs.
    switch (m_platform.writtenTestRoleFor()) {
    case WrittenTestPlatformRole::Sender:
        return push(u"/copilot/pc-relay"_qs, QVariant::fromValue(PcRelayPurpose::writtenTest));
    case WrittenTestPlatformRole::Receiver:
        return push(u"/copilot/written-test/settings"_qs, {});
    case WrittenTestPlatformRole::Unsupported:
        return push(u"/copilot/written-test/unavailable"_qs, {});
    }
}

void RouteCopilotEntryActions::push(const QString& location, const QVariant& extra)
{
    // Once the navigator is gone, a late call does nothing.
    if (m_navigator)
        runDetached(m_navigator, m_navigator->pushLocation(location, extra));
}

} // namespace vantoro
