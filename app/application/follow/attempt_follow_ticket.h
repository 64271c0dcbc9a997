#pragma once

#include <QtGlobal>

#include <memory>

namespace vantoro {

// Handed to each look: tells the look, after its own awaits, whether its follow is still
// the current one of a follower that still exists, so a stale look touches nothing.
class AttemptFollowTicket {
public:
    AttemptFollowTicket(std::weak_ptr<const quint64> generation, quint64 number)
        : m_generation(std::move(generation))
        , m_number(number)
    {
    }

    [[nodiscard]] bool isCurrent() const
    {
        const std::shared_ptr<const quint64> current = m_generation.lock();
        return current && *current == m_number;
    }

private:
    std::weak_ptr<const quint64> m_generation;
    quint64 m_number;
};

} // namespace vantoro
