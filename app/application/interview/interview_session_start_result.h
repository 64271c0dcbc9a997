#pragma once

#include "utils/enum_text.h"
#include "utils/result.h"

#include <QObject>
#include <QString>

namespace vantoro {

inline namespace interview_session_start_enums {
Q_NAMESPACE

enum class InterviewSessionStartOutcome {
    started,
    // The same request was already starting; its result is shared.
    joined,
    rejected,
    // A close overtook the start.
    superseded,
    failed,
};
Q_ENUM_NS(InterviewSessionStartOutcome)
} // namespace interview_session_start_enums

struct InterviewSessionStartOperationResult {
    InterviewSessionStartOutcome outcome = InterviewSessionStartOutcome::failed;
    Result<void> result = Ok{};
};

} // namespace vantoro
