#pragma once

#include "ui/interview/copilot_entry_actions.h"

#include <QPointer>

namespace vantoro {

class AppPlatform;
class PageNavigator;

// Opens the copilot routes straight away: an interview on this device (no choice of running
// here or forwarding to a phone yet), and the written test where this device's role leads.
class RouteCopilotEntryActions final : public CopilotEntryActions {
public:
    RouteCopilotEntryActions(PageNavigator& navigator, const AppPlatform& platform);

    void startInterview(std::optional<InterviewJdAttachment> pendingJdAttachment = std::nullopt,
                        std::optional<QString> pendingResumeId = std::nullopt) override;
    void startWrittenTest() override;

private:
    void push(const QString& location, const QVariant& extra);

    QPointer<PageNavigator> m_navigator;
    const AppPlatform& m_platform;
};

} // namespace vantoro
