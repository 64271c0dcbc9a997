#pragma once

#include "domain/models/interview/interview_copilot_session_options.h"
#include "domain/models/interview/interview_jd_attachment.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace vantoro {

// What the interview settings route is opened with. A default-made extra is the default:
// single-stream mode, nothing pending.
struct InterviewSettingsRouteExtra {
    InterviewCopilotSessionMode interviewMode = InterviewCopilotSessionMode::singleStream;
    std::optional<InterviewJdAttachment> pendingJdAttachment{};
    std::optional<QString> pendingResumeId{};

    friend bool operator==(const InterviewSettingsRouteExtra&, const InterviewSettingsRouteExtra&) = default;
};

// The job-description picker opens only when handed this marker.
struct InterviewJdPickerRouteExtra {
    friend bool operator==(const InterviewJdPickerRouteExtra&, const InterviewJdPickerRouteExtra&) = default;
};

// Takes the typed extra unchanged and reads a plain map leniently ("interviewMode",
// "pendingJdAttachment", "pendingResumeId" or "pending_resume_id"); anything else, and every
// part of a map that cannot be read, gives the default. Never fails.
[[nodiscard]] InterviewSettingsRouteExtra interviewSettingsRouteExtraFromExtra(const QVariant& extra);

} // namespace vantoro
