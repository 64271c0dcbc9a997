#pragma once

#include "application/interview/interview_session_start_result.h"

namespace vantoro {

// What a start command reports of the coordinator's answer: a start that was overtaken or
// refused is no failure of the command; a failure without its reason still fails.
[[nodiscard]] Result<InterviewSessionStartOutcome>
copilotStartResult(const InterviewSessionStartOperationResult& started);

} // namespace vantoro
