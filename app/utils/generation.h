#pragma once

#include <QtGlobal>

namespace vantoro {

// Tells work that was overtaken from the current one: every start takes a new number,
// and a result is used only while its number is still the current one.
class Generation {
public:
    [[nodiscard]] quint64 next() { return ++m_current; }
    [[nodiscard]] quint64 current() const { return m_current; }
    [[nodiscard]] bool isCurrent(quint64 generation) const { return generation == m_current; }
    // Makes every number handed out so far stale (dispose, stop).
    void invalidate() { ++m_current; }

private:
    quint64 m_current = 0;
};

} // namespace vantoro
