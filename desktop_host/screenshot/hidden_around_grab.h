#pragma once

namespace vantoro::host {

// A window of the host that must never appear in the host's own screenshots.
class HiddenAroundGrab {
public:
    virtual ~HiddenAroundGrab() = default;
    HiddenAroundGrab(const HiddenAroundGrab&) = delete;
    HiddenAroundGrab& operator=(const HiddenAroundGrab&) = delete;

    virtual void hideForGrab() = 0;
    // Shows the window again if the grab found it showing.
    virtual void restoreAfterGrab() = 0;

protected:
    HiddenAroundGrab() = default;
};

} // namespace vantoro::host
