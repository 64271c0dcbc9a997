#pragma once

namespace vantoro {

// Keeps the display from sleeping while a live interview is shown.
class DisplayWakeLock {
public:
    virtual ~DisplayWakeLock() = default;
    DisplayWakeLock(const DisplayWakeLock&) = delete;
    DisplayWakeLock& operator=(const DisplayWakeLock&) = delete;

    virtual void setEnabled(bool enabled) = 0;

protected:
    DisplayWakeLock() = default;
};

} // namespace vantoro
