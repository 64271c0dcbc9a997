/*
 * Maps a start outcome to a command result, letting an error override only the started, joined and
 * failed outcomes.
 */
#include "ui/interview/copilot_start_result.h"

#include "utils/general_exception.h"

namespace vantoro {

Result<InterviewSessionStartOutcome> copilotStartResult(const InterviewSessionStartOperationResult& started)
{
    using Outcome = InterviewSessionStartOutcome;
    switch (started.outcome) {
    case Outcome::started:
    case Outcome::joined:
        // A started or joined session that carries an error counts as a failure, whatever its
        // outcome says.
        if (const Error* error = started.result.error())
            return *error;
        return Ok{started.outcome};
    case Outcome::superseded:
    case Outcome::rejected:
        return Ok{started.outcome};
    case Outcome::failed:
        break;
    }
    if (const Error* error = started.result.error())
        return *error;
    return Error{makeFailure<GeneralException>(u"Failed to start interview session"_qs)};
}

} // namespace vantoro
