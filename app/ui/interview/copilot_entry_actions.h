#pragma once

#include "domain/models/interview/interview_jd_attachment.h"

#include <QString>

#include <optional>

namespace vantoro {

// Where the home, the sidebar and the other entry points start the two copilot flows. Both
// return at once and never fail.
class CopilotEntryActions {
public:
    virtual ~CopilotEntryActions() = default;
    CopilotEntryActions(const CopilotEntryActions&) = delete;
    CopilotEntryActions& operator=(const CopilotEntryActions&) = delete;
    CopilotEntryActions(CopilotEntryActions&&) = delete;
    CopilotEntryActions& operator=(CopilotEntryActions&&) = delete;

    // The home and the sidebar carry neither pending value.
    virtual void startInterview(std::optional<InterviewJdAttachment> pendingJdAttachment = std::nullopt,
                                std::optional<QString> pendingResumeId = std::nullopt)
        = 0;
    virtual void startWrittenTest() = 0;

protected:
    CopilotEntryActions() = default;
};

} // namespace vantoro
