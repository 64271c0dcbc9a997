#pragma once

#include "ui/interview/follow_bottom/follow_bottom_controller.h"

#include <optional>
#include <utility>

namespace vantoro {

// Tells a panel's follow-bottom controller when the panel's content changed, judged by a key
// the panel derives from its content: the number of questions, or the key of the transcript's signature.
template<typename Key>
class FollowBottomContentWatch {
public:
    explicit FollowBottomContentWatch(FollowBottomController& controller)
        : m_controller(controller)
    {
    }

    // The first key opens a list that has entries at its end; every later differing key is a change.
    void update(Key key, bool hasEntries)
    {
        const bool first = !m_lastKey.has_value();
        if (!first && *m_lastKey == key)
            return;
        m_lastKey = std::move(key);
        if (!first || hasEntries)
            m_controller.markContentChanged();
    }

private:
    FollowBottomController& m_controller;
    std::optional<Key> m_lastKey;
};

} // namespace vantoro
