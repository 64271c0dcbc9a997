#pragma once

#include <QImage>
#include <QRect>

class QScreen;

namespace vantoro::host {

// Reads the pixels shown on a screen.
class ScreenGrabber {
public:
    virtual ~ScreenGrabber() = default;
    ScreenGrabber(const ScreenGrabber&) = delete;
    ScreenGrabber& operator=(const ScreenGrabber&) = delete;

    // Whether this desktop session lets a program read the screen at all.
    [[nodiscard]] virtual bool canGrab() const = 0;
    // `area` is in the screen's logical pixels, origin at its top-left corner; the image has
    // the screen's device pixels. Null when the system gave nothing.
    [[nodiscard]] virtual QImage grab(QScreen& screen, const QRect& area) = 0;

protected:
    ScreenGrabber() = default;
};

} // namespace vantoro::host
