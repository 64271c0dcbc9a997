/*
 * Holds frame callbacks back and runs them in order when a test draws a frame.
 */
#pragma once

#include "ui/interview/follow_bottom/frame_hook.h"

#include <QList>

#include <utility>

namespace vantoro::test {

// Frames are drawn when the test says so.
class ManualFrameHook final : public FrameHook {
public:
    void afterNextFrame(std::function<void()> callback) override { m_waiting << std::move(callback); }

    void drawFrame()
    {
        // Emptied before the calls, so a callback that asks for another frame waits for the next
        // one.
        for (const auto& callback : std::exchange(m_waiting, {}))
            callback();
    }

    [[nodiscard]] qsizetype waiting() const { return m_waiting.size(); }

private:
    QList<std::function<void()>> m_waiting;
};

} // namespace vantoro::test
