/*
 * Latches a cancel and passes it to the one listener stored, whichever of the two comes first.
 */
#include "application/interview/start_cancel_signal.h"

#include <utility>

namespace vantoro {

void StartCancelSignal::raise()
{
    if (m_raised)
        return;
    m_raised = true;
    // Moved out before the call, so the listener can clear the slot without destroying itself
    // while it runs.
    if (auto listener = std::exchange(m_listener, {}))
        listener();
}

void StartCancelSignal::setListener(std::function<void()> listener)
{
    if (m_raised) {
        listener();
        return;
    }
    m_listener = std::move(listener);
}

} // namespace vantoro
