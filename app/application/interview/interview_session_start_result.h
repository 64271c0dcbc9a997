#pragma once

#include "utils/result.h"

#include <QString>

namespace vantoro {

enum class InterviewSessionStartOutcome {
    started,
    // The same request was already starting; its result is shared.
    joined,
    rejected,
    // A close overtook the start.
    superseded,
    failed,
};

[[nodiscard]] QString name(InterviewSessionStartOutcome outcome);

struct InterviewSessionStartOperationResult {
    InterviewSessionStartOutcome outcome = InterviewSessionStartOutcome::failed;
    Result<void> result = Ok{};
};

} // namespace vantoro
