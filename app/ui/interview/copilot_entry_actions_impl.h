#pragma once

#include "ui/interview/copilot_entry_actions.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

namespace vantoro {

class AppPlatform;
class DialogPresenter;
class PageNavigator;

// An interview starts with the choice between running it on this computer and forwarding its
// audio to a phone; the written test opens where this device's role leads. Each opens its
// page over the calling screen.
class CopilotEntryActionsImpl final : public CopilotEntryActions {
public:
    // The navigator, the presenter and the platform are app-wide and outlive the actions.
    CopilotEntryActionsImpl(PageNavigator& navigator, DialogPresenter& dialogs, const AppPlatform& platform);
    ~CopilotEntryActionsImpl() override;
    CopilotEntryActionsImpl(const CopilotEntryActionsImpl&) = delete;
    CopilotEntryActionsImpl& operator=(const CopilotEntryActionsImpl&) = delete;
    CopilotEntryActionsImpl(CopilotEntryActionsImpl&&) = delete;
    CopilotEntryActionsImpl& operator=(CopilotEntryActionsImpl&&) = delete;

    void startInterview(std::optional<InterviewJdAttachment> pendingJdAttachment = std::nullopt,
                        std::optional<QString> pendingResumeId = std::nullopt) override;
    void startWrittenTest() override;

private:
    [[nodiscard]] QCoro::Task<void> chooseInterviewMode(std::optional<InterviewJdAttachment> pendingJdAttachment,
                                                        std::optional<QString> pendingResumeId);
    void push(const QString& location, const QVariant& extra);

    QPointer<PageNavigator> m_navigator;
    DialogPresenter& m_dialogs;
    const AppPlatform& m_platform;
    // Goes with the actions, so a choice made after the calling screen has gone opens nothing.
    QObject m_lifetime;
};

} // namespace vantoro
