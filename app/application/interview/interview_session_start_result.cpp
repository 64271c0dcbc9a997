/*
 * Turns a start outcome into the text of its enumerator. The switch lists every enumerator and has
 * no default, so only a value outside the enum could reach the unreachable mark, which is
 * undefined behaviour.
 */
#include "application/interview/interview_session_start_result.h"

namespace vantoro {

QString name(InterviewSessionStartOutcome outcome)
{
    switch (outcome) {
    case InterviewSessionStartOutcome::started:
        return u"started"_qs;
    case InterviewSessionStartOutcome::joined:
        return u"joined"_qs;
    case InterviewSessionStartOutcome::rejected:
        return u"rejected"_qs;
    case InterviewSessionStartOutcome::superseded:
        return u"superseded"_qs;
    case InterviewSessionStartOutcome::failed:
        return u"failed"_qs;
    }
    Q_UNREACHABLE();
}

} // namespace vantoro
