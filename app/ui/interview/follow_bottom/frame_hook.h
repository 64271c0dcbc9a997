#pragma once

#include <functional>

namespace vantoro {

// Whatever draws the list's frames: runs work once the next frame is on screen, when the
// list's new layout is known.
class FrameHook {
public:
    virtual ~FrameHook() = default;
    FrameHook(const FrameHook&) = delete;
    FrameHook& operator=(const FrameHook&) = delete;

    virtual void afterNextFrame(std::function<void()> callback) = 0;

protected:
    FrameHook() = default;
};

} // namespace vantoro
