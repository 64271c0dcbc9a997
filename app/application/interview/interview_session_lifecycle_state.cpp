/*
 * Gives each lifecycle state a lower-case word, as used in a refused start's message; a value
 * outside the four cases must not reach it.
 */
#include "application/interview/interview_session_lifecycle_state.h"

namespace vantoro {

QString name(InterviewSessionLifecycleState state)
{
    switch (state) {
    case InterviewSessionLifecycleState::idle:
        return u"idle"_qs;
    case InterviewSessionLifecycleState::starting:
        return u"starting"_qs;
    case InterviewSessionLifecycleState::running:
        return u"running"_qs;
    case InterviewSessionLifecycleState::stopping:
        return u"stopping"_qs;
    }
    Q_UNREACHABLE();
}

} // namespace vantoro
