#pragma once

#include "os/screen_grabber.h"

#include <QColor>
#include <QList>

#include <functional>

namespace vantoro::test {

// A screen that answers grabs with a plain image of the asked size, or with nothing.
class ScriptedScreenGrabber final : public host::ScreenGrabber {
public:
    ScriptedScreenGrabber() = default;

    [[nodiscard]] bool canGrab() const override { return granted; }
    [[nodiscard]] QImage grab(QScreen& screen, const QRect& area) override;

    bool granted = true;
    // False: every grab gives a null image, as a system that refuses does.
    bool givesImages = true;
    QColor fill = Qt::darkCyan;
    // Runs at each grab, to look at the host's windows at that moment.
    std::function<void()> onGrab;

    [[nodiscard]] const QList<QRect>& grabbed() const { return m_grabbed; }

private:
    QList<QRect> m_grabbed;
};

} // namespace vantoro::test
