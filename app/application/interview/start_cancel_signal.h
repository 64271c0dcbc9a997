#pragma once

#include <functional>

namespace vantoro {

// Raised by a close to interrupt the waits of a session start that is under way.
class StartCancelSignal {
public:
    [[nodiscard]] bool isRaised() const { return m_raised; }
    void raise();
    // `listener` runs once when the signal is raised, at once when it already is.
    void setListener(std::function<void()> listener);
    void clearListener() { m_listener = {}; }

private:
    bool m_raised = false;
    std::function<void()> m_listener;
};

} // namespace vantoro
